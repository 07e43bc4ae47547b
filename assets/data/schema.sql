-- The design database. Each table is filled from the CSV file of its name, whose header row names
-- the columns; rows keep the order of the file. The game checks every cell when it starts.
--
-- Amounts are big-number texts ("1.5a" is 1,500). Lists are written "[100, 50, 25]".
-- `name` is a note for designers; players see the Language text whose key is `name_ref`.
--
-- entity     0 none, 1 tomb, 2 decoration, 3 cat spirit, 5 achievement, 9 theme
-- currency   1 fish, 2 heart, 3 bell, 4 achievement, 5 theme, 6 special cat spirit, 7 costume,
--            8 ticket
-- bonus      1 auto-tap speed, 2 fish per tap, 3 fever duration, 4 fish per second,
--            5 hearts per bubble
-- condition  1 tomb taps, 2 bubble taps, 3 tomb level, 4 decoration levels, 5 cat-spirit levels,
--            6 combos, 7 fevers, 8 deliveries, 9 fish spent, 10 hearts spent, 11 bells spent,
--            12 costume sets, 13 cat spirits, 14 decorations, 15 special cat spirits, 16 skills,
--            17 grave rats

CREATE TABLE Language (
  sheet    TEXT,
  [column] TEXT,
  [key]    TEXT,
  kor      TEXT,  -- \n breaks the line; {0}, {1} and {2} are arguments
  en       TEXT,
  date     TEXT,
  old      TEXT
);

CREATE TABLE Theme (
  id            INTEGER,  -- from 1, without gaps
  name_ref      TEXT,
  name          TEXT,
  icon_address  TEXT,
  unlock_type   INTEGER,  -- entity; none marks a theme that can't be played yet
  unlock_target TEXT,
  unlock_level  INTEGER
);

CREATE TABLE Costume (
  id                     INTEGER,  -- from 1, without gaps
  name_ref               TEXT,
  name                   TEXT,
  skin_name              TEXT,
  icon_address           TEXT,
  [desc]                 TEXT,
  part                   INTEGER,  -- 1 hat, 2 clothes, 3 equipment, 4 fish
  unlock_target          TEXT,     -- -1, the costume to own first, or the achievement that gives it
  grade                  INTEGER,  -- 1 to 5
  [set]                  TEXT,
  costume_bonus_type     INTEGER,  -- bonus
  costume_bonus_multiple REAL,
  price_type             INTEGER,  -- currency: bell or achievement
  price_value            TEXT      -- bells, or the achievement's grade counted from 0
);

CREATE TABLE CostumeSet (
  id                 INTEGER,
  name_ref           TEXT,
  name               TEXT,
  icon_address       TEXT,
  set_parts          TEXT,     -- four costumes: hat, clothes, equipment, fish
  set_bonus_type     INTEGER,  -- bonus
  set_bonus_multiple REAL
);

-- A level-up multiplies the value by value_weight, or by an item of upgrade_weight where the level
-- left behind matches that item of upgrade_interval: first the period, then milestones within it
-- in descending order.
CREATE TABLE Tomb (
  id               INTEGER,
  name_ref         TEXT,
  name             TEXT,
  icon_address     TEXT,
  value_base       TEXT,  -- fish per tap
  value_weight     REAL,
  upgrade_weight   TEXT,
  upgrade_interval TEXT,
  price_base       TEXT   -- fish
);

CREATE TABLE Deco (
  id               INTEGER,
  name_ref         TEXT,
  name             TEXT,
  icon_address     TEXT,
  thema            INTEGER,  -- the theme's id
  unlock_type      INTEGER,  -- entity
  unlock_target    TEXT,     -- the tomb, or a row of the same theme
  unlock_level     INTEGER,  -- -1: unlocked from the start
  max_level        INTEGER,
  value_base       TEXT,     -- fish per second
  value_weight     REAL,
  upgrade_weight   TEXT,
  upgrade_interval TEXT,
  price_base       TEXT      -- hearts
);

CREATE TABLE Ghost (
  id               INTEGER,
  name_ref         TEXT,
  name             TEXT,
  icon_address     TEXT,
  thema            INTEGER,
  skin_name        TEXT,
  unlock_type      INTEGER,
  unlock_target    TEXT,
  unlock_level     INTEGER,
  max_level        INTEGER,
  value_base       TEXT,  -- hearts per bubble
  value_weight     REAL,
  upgrade_weight   TEXT,
  upgrade_interval TEXT,
  price_base       TEXT   -- fish
);

CREATE TABLE SpecialGhost (
  id                      INTEGER,
  name_ref                TEXT,
  name                    TEXT,
  icon_address            TEXT,
  unlock_type             INTEGER,  -- entity: none, achievement or theme
  unlock_target           TEXT,
  unlock_level            INTEGER,  -- -1, the achievement's grade counted from 0, or the theme's id
  price_type              INTEGER,  -- currency: bell, achievement or theme
  price                   TEXT,
  skill_target            INTEGER,  -- currency
  skill_bonus_type        INTEGER,  -- 1 fish per tap, 2 fish per second, 3 hearts per bubble
  skill_multiplier        REAL,     -- the projectile count times the projectile weight
  skill_cooltime          REAL,
  skill_projectile_count  INTEGER,
  skill_projectile_weight REAL
);

CREATE TABLE PriceWeight (
  id           INTEGER,
  name_ref     TEXT,
  name         TEXT,
  entity_type  INTEGER,  -- entity
  level_min    INTEGER,  -- ascending within one entity
  price_weight REAL
);

CREATE TABLE Text (
  id       INTEGER,
  name_ref TEXT,
  name     TEXT
);

CREATE TABLE Config (
  id       INTEGER,
  name_ref TEXT,
  value    REAL,
  name     TEXT
);

CREATE TABLE Achievement (
  id              INTEGER,
  name_ref        TEXT,
  name            TEXT,
  icon_address    TEXT,
  reward_type     TEXT,     -- a currency for each grade
  reward_value    TEXT,     -- an amount, a costume or a special cat spirit for each grade
  title           TEXT,
  condition_type  INTEGER,  -- condition; one achievement to each
  condition_text  TEXT,
  condition_value TEXT      -- a target for each grade
);

CREATE TABLE Quest (
  id              INTEGER,
  name_ref        TEXT,
  name            TEXT,
  reward_type     INTEGER,  -- currency: always bells
  reward_value    INTEGER,
  title           TEXT,
  condition_type  INTEGER,  -- condition
  condition_value TEXT      -- a count, or the cat spirit or decoration to collect
);
