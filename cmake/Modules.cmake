include(GoogleTest)

# showroom_module([NAME name] [USES modules...] [LIBRARIES third-party...] [TESTS_USE modules...])
#
# Makes the current folder a library, named after the folder. Its headers are included as "<Name>/File.h", and only by
# targets that use it, so a wrong-way include fails to build. If tests/ mirrors the folder, <Name>Tests is made too.
function(showroom_module)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" NAME "USES;LIBRARIES;TESTS_USE")
    if(arg_NAME)
        set(name ${arg_NAME})
    else()
        cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
    if(name MATCHES "Support$")
        target_precompile_headers(${name} REUSE_FROM PrecompiledForTests)
    else()
        target_precompile_headers(${name} REUSE_FROM Precompiled)
    endif()

    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${includes}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${includes})

    # Content names classes that no code mentions; the linker must keep them.
    target_link_options(${name} INTERFACE "LINKER:--push-state,--whole-archive,$<TARGET_FILE:${name}>,--pop-state")

    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    showroom_tests(${name}Tests ${PROJECT_SOURCE_DIR}/tests/${folder} ${name} ${arg_TESTS_USE})
endfunction()

# showroom_tests(name folder modules...): one test program from the sources in a folder, if it has any.
function(showroom_tests name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} TestSupport GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM PrecompiledForTests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
endfunction()

# showroom_program(name modules...): a program from the current folder's main.cpp.
function(showroom_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM Precompiled)
endfunction()
