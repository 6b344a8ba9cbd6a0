# Compiler settings that every target shares, and the two precompiled headers.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -Wno-deprecated-declarations # the standard library trips it inside std::stable_sort
    -ffp-contract=off # the same seed gives the same game on every processor
    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(Precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(Precompiled PRIVATE cmake/Precompiled.h)
add_library(PrecompiledForTests OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(PrecompiledForTests PRIVATE cmake/Precompiled.h <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(PrecompiledForTests PRIVATE GTest::gmock)
