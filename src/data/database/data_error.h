#pragma once

#include "engine/core/errors.h"

namespace data {

// The design data can't be used. The message is one line that a designer can act on.
class DataError : public engine::FatalError {
 public:
  using engine::FatalError::FatalError;
};

}  // namespace data
