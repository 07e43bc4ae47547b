#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

namespace toolkit {

// The elements of a view, with a separator between every two neighbours.
template <std::ranges::view View>
class IntersperseView : public std::ranges::view_interface<IntersperseView<View>> {
 public:
  using Element = std::ranges::range_value_t<View>;

  class Iterator {
   public:
    using value_type = Element;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(IntersperseView& view)
        : _view(&view), _next(std::ranges::begin(view._source)) {}

    Element operator*() const { return _isOnSeparator ? _view->_separator : Element(*_next); }

    Iterator& operator++() {
      if (!_isOnSeparator) ++_next;
      _isOnSeparator = !_isOnSeparator;
      return *this;
    }

    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }

    bool operator==(const Iterator&) const = default;
    // A separator with no element after it is already the end.
    bool operator==(std::default_sentinel_t) const {
      return _next == std::ranges::end(_view->_source);
    }

   private:
    IntersperseView* _view = nullptr;
    std::ranges::iterator_t<View> _next{};
    bool _isOnSeparator = false;
  };

  IntersperseView(View source, Element separator)
      : _source(std::move(source)), _separator(std::move(separator)) {}

  Iterator begin() { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  View _source;
  Element _separator;
};

}  // namespace toolkit
