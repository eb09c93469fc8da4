# The kinds of target that the project is made of: libraries of src/, test equipment and test programs.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

# zelomar_library(NAME FOLDERS ... [EXCLUDE regex] [USES ...] [PACKAGES ...])
#
# A static library of the sources below FOLDERS. USES names our own libraries and PACKAGES those of pkg-config.
# The build fails when a source includes a header from outside its own folders and those of the libraries it uses.
function(zelomar_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS;USES;PACKAGES")
    _zelomar_find_sources(sources GLOB_RECURSE ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Threads::Threads ${arg_USES})
    zelomar_link_packages(${name} ${arg_PACKAGES})

    set(visible ${arg_FOLDERS})
    foreach(used IN LISTS arg_USES)
        get_target_property(folders ${used} ZELOMAR_VISIBLE_FOLDERS)
        list(APPEND visible ${folders})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${name} PROPERTIES ZELOMAR_VISIBLE_FOLDERS "${visible}")

    add_custom_command(
        OUTPUT ${name}.layers
        COMMAND ${CMAKE_COMMAND} "-DSOURCES=${sources}" "-DVISIBLE=${visible}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.layers
        DEPENDS ${sources}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    target_sources(${name} PRIVATE ${name}.layers)
endfunction()

# zelomar_test_library(NAME FOLDERS ... USES ... [PACKAGES ...])
#
# Test equipment: a static library of the sources directly in FOLDERS.
function(zelomar_test_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;PACKAGES")
    _zelomar_find_sources(sources GLOB ${arg_FOLDERS})

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    zelomar_link_packages(${name} ${arg_PACKAGES})
endfunction()

# zelomar_test(NAME LABEL label FOLDERS ... USES ... [PACKAGES ...] [TIMEOUT seconds])
#
# A test program of the sources directly in FOLDERS. Every test of it runs in a process of its own, for at most
# TIMEOUT seconds (ctest's 300 when not given).
function(zelomar_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL;TIMEOUT" "FOLDERS;USES;PACKAGES")
    _zelomar_find_sources(sources GLOB ${arg_FOLDERS})

    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Tests spend their time in the code under test; optimising them only slows the build.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
    zelomar_link_packages(${name} ${arg_PACKAGES})
    set(properties LABELS ${arg_LABEL})
    if(arg_TIMEOUT)
        list(APPEND properties TIMEOUT ${arg_TIMEOUT})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ${properties})
endfunction()

# zelomar_link_packages(TARGET package...)
function(zelomar_link_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package} id)
        if(NOT TARGET PkgConfig::${id})
            pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} PUBLIC PkgConfig::${id})
    endforeach()
endfunction()

function(_zelomar_find_sources result mode)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(${mode} sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
