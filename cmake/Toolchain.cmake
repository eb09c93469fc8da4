# Compiler and linker settings shared by all our code.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave out the members that keep their defaults. GCC 12 raises -Wrestrict inside
# std::string's own concatenation (GCC bug 105329).
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

set(ZELOMAR_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")
if(ZELOMAR_SANITIZERS)
    add_compile_options(-fsanitize=${ZELOMAR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ZELOMAR_SANITIZERS})
endif()
if(ZELOMAR_SANITIZERS MATCHES "thread")
    # ThreadSanitizer cannot follow a lone fence, and GCC refuses one. Asio puts fences around handlers that its
    # queues already hand over under a mutex, which the sanitizer does follow.
    add_compile_definitions(BOOST_ASIO_DISABLE_FENCED_BLOCK)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With paths relative to the checkout, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
