# Builds DATABASE from schema.sql and the CSV files beside this script.

set(draft "${DATABASE}.draft")
get_filename_component(folder "${DATABASE}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(REMOVE "${draft}")

# Each file goes through a staging table, so that its header decides which column a cell lands in.
set(commands "BEGIN" ".read schema.sql")
file(GLOB tables RELATIVE "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_CURRENT_LIST_DIR}/*.csv")
foreach(csv IN LISTS tables)
  get_filename_component(table "${csv}" NAME_WE)
  file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/${csv}" header LIMIT_COUNT 1)
  string(REPLACE "," "],[" columns "[${header}]")
  list(APPEND commands
    "CREATE TEMP TABLE staging (${columns})"
    ".import --csv --skip 1 --schema temp ${csv} staging"
    "INSERT INTO ${table} (${columns}) SELECT * FROM staging"
    "DROP TABLE staging")
endforeach()

execute_process(
  COMMAND "${SQLITE3_COMMAND}" -batch -bail -init /dev/null "${draft}" ${commands} "COMMIT"
  WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}"
  RESULT_VARIABLE status
  ERROR_VARIABLE complaints)

# A row with too many or too few cells is only a warning to sqlite3.
if(NOT status EQUAL 0 OR NOT complaints STREQUAL "")
  file(REMOVE "${draft}")
  message(FATAL_ERROR "The design data is broken:\n${complaints}")
endif()
file(RENAME "${draft}" "${DATABASE}")
