#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

namespace toolkit {

template <std::ranges::view View>
class IntersperseView;

// Walks an IntersperseView, standing on an element and on a separator by turns.
template <std::ranges::view View>
class IntersperseIterator {
 public:
  using value_type = std::ranges::range_value_t<View>;
  using difference_type = std::ptrdiff_t;

  IntersperseIterator() = default;
  explicit IntersperseIterator(IntersperseView<View>& view)
      : _view(&view), _next(std::ranges::begin(view._source)) {}

  value_type operator*() const { return _isOnSeparator ? _view->_separator : value_type(*_next); }

  IntersperseIterator& operator++() {
    if (!_isOnSeparator) ++_next;
    _isOnSeparator = !_isOnSeparator;
    return *this;
  }

  IntersperseIterator operator++(int) {
    IntersperseIterator before = *this;
    ++*this;
    return before;
  }

  bool operator==(const IntersperseIterator&) const = default;
  // A separator with no element after it is already the end.
  bool operator==(std::default_sentinel_t) const {
    return _next == std::ranges::end(_view->_source);
  }

 private:
  IntersperseView<View>* _view = nullptr;
  std::ranges::iterator_t<View> _next{};
  bool _isOnSeparator = false;
};

// The elements of a view, with a separator between every two neighbours.
template <std::ranges::view View>
class IntersperseView : public std::ranges::view_interface<IntersperseView<View>> {
 public:
  using Element = std::ranges::range_value_t<View>;

  IntersperseView(View source, Element separator)
      : _source(std::move(source)), _separator(std::move(separator)) {}

  IntersperseIterator<View> begin() { return IntersperseIterator<View>(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  friend class IntersperseIterator<View>;

  View _source;
  Element _separator;
};

}  // namespace toolkit
