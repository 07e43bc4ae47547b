if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 silently miscompiles coroutines. Install clang-16.")
endif()

option(MEWSOLEUM_TESTS "Build the tests" OFF)
option(MEWSOLEUM_SANITIZE "Build with ASan and UBSan" OFF)
option(MEWSOLEUM_DEBUG_TOOLS "Build the debug panel and the debug keys into the game" ON)

# Takes the debug tools' files out of the named list, unless they are to be built.
macro(drop_unwanted_debug_tools files)
  if(NOT MEWSOLEUM_DEBUG_TOOLS)
    list(FILTER ${files} EXCLUDE REGEX "/(game/debug/|scenes/debug_)[^/]*$")
  endif()
endmacro()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# Every program finds assets/ beside itself.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_library(options INTERFACE)
# Big numbers depend on exact 32-bit float steps, so no multiply may be fused with an add.
target_compile_options(options INTERFACE -Wall -Wextra -Werror -ffp-contract=off)
target_compile_definitions(options INTERFACE
  MEWSOLEUM_VERSION="${PROJECT_VERSION}"
  MEWSOLEUM_DEBUG_TOOLS=$<BOOL:${MEWSOLEUM_DEBUG_TOOLS}>)

if(MEWSOLEUM_SANITIZE)
  target_compile_options(options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(options INTERFACE -fsanitize=address,undefined)
endif()

find_program(LLD ld.lld-16)
if(LLD AND CMAKE_CXX_COMPILER_ID STREQUAL Clang)
  target_link_options(options INTERFACE --ld-path=${LLD})
endif()
