/*
 * Groups two or three values of any types and compares and hashes them item by item. Each size is
 * a partial specialisation that passes itself to the shared base, so the base reaches the full
 * tuple by a static cast, without virtual calls. Items are moved into the tuple, and the getters
 * return references into it, so such a reference must not outlive the tuple.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace toolkit {

// Two or three items, equal when all of them are. Tuple<>::Create deduces their types.
template <typename... Items>
class Tuple;

// What the tuples of both sizes share.
template <typename Self>
class TupleBase {
 public:
  // A tuple of other item types is never equal, even when its items would be.
  template <typename Other>
  bool Equals(const Other& other) const {
    // Decided at compile time, so the comparison is not even instantiated for unrelated types,
    // which may have no operator== between them.
    if constexpr (std::is_same_v<Other, Self>) {
      return static_cast<const Self&>(*this) == other;
    } else {
      return false;
    }
  }

  // The base has no data, so this holds for any two of them. The defaulted operators below compare
  // the base part too and need it.
  bool operator==(const TupleBase&) const = default;

 protected:
  // Wraps round at 32 bits.
  template <typename... Items>
  static std::int32_t CombineHashes(const Items&... items) {
    // Items that hash to 1 and 2 give 17 * 23 + 1 = 392, then 392 * 23 + 2 = 9018. In the other
    // order they give 9040.
    std::uint32_t hash = kHashSeed;
    ((hash = hash * kHashFactor + HashOf(items)), ...);
    return static_cast<std::int32_t>(hash);
  }

 private:
  static constexpr std::uint32_t kHashSeed = 17;
  static constexpr std::uint32_t kHashFactor = 23;

  template <typename Item>
  static std::uint32_t HashOf(const Item& item) {
    return static_cast<std::uint32_t>(std::hash<Item>()(item));
  }

  // An empty optional adds 0 and so may collide with an item that hashes to 0; equality still
  // tells them apart.
  template <typename Item>
  static std::uint32_t HashOf(const std::optional<Item>& item) {
    return item ? HashOf(*item) : 0;
  }
};

template <typename T1, typename T2>
class Tuple<T1, T2> final : public TupleBase<Tuple<T1, T2>> {
 public:
  Tuple(T1 item1, T2 item2) : _item1(std::move(item1)), _item2(std::move(item2)) {}

  const T1& Item1() const { return _item1; }
  const T2& Item2() const { return _item2; }
  void SetItem1(T1 item) { _item1 = std::move(item); }
  void SetItem2(T2 item) { _item2 = std::move(item); }

  std::string ToString() const { return fmt::format("Tuple({0}, {1})", _item1, _item2); }
  std::int32_t GetHashCode() const { return this->CombineHashes(_item1, _item2); }
  bool operator==(const Tuple&) const = default;

 private:
  T1 _item1;
  T2 _item2;
};

template <typename T1, typename T2, typename T3>
class Tuple<T1, T2, T3> final : public TupleBase<Tuple<T1, T2, T3>> {
 public:
  Tuple(T1 item1, T2 item2, T3 item3)
      : _item1(std::move(item1)), _item2(std::move(item2)), _item3(std::move(item3)) {}

  const T1& Item1() const { return _item1; }
  const T2& Item2() const { return _item2; }
  const T3& Item3() const { return _item3; }

  template <std::invocable<const T1&, const T2&, const T3&> Unpacker>
  void Unpack(Unpacker&& unpacker) const {
    std::invoke(std::forward<Unpacker>(unpacker), _item1, _item2, _item3);
  }

  std::int32_t GetHashCode() const { return this->CombineHashes(_item1, _item2, _item3); }
  bool operator==(const Tuple&) const = default;

 private:
  T1 _item1;
  T2 _item2;
  T3 _item3;
};

template <>
class Tuple<> {
 public:
  template <typename... Items>
  static Tuple<Items...> Create(Items... items) {
    // One item or four would not compile, because those sizes are declared but not defined.
    return {std::move(items)...};
  }
};

}  // namespace toolkit
