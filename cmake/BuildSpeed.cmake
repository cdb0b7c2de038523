# Build cost: every configuration of ./test compiles the whole tree, on machines that may have
# two cores, so the heavy shared headers are precompiled once per target, ccache keeps objects
# between runs and lld links when they are installed.
option(WR_PCH "Precompile the heavy shared headers (nlohmann-json, Box2D, the standard library)" ON)

# ccache for every configuration when it is installed (scripts/setup installs it); it may
# reuse a precompiled header's objects only when told the header's macros and times are safe.
find_program(WR_CCACHE ccache)
if(WR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(WR_CCACHE_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${WR_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${WR_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${WR_CCACHE_LAUNCHER})
endif()

find_program(WR_LLD ld.lld)
if(WR_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# GCC 12 reports bounds and string-overflow warnings inside libstdc++'s std::string when
# <string> comes from a precompiled header (the system-header exemption is lost; the same code
# compiled without the header is clean). The clang build keeps its bounds warnings and ASan
# checks real out-of-bounds accesses at run time.
if(WR_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

# The standard library, third-party and engine headers nearly every translation unit includes
# (the engine's runtime headers change rarely; when they do, everything rebuilds anyway).
set(WR_PCH_COMMON
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>
    ${CMAKE_SOURCE_DIR}/src/platform/runtime/Log.h
    ${CMAKE_SOURCE_DIR}/src/platform/runtime/Reflect.h
    ${CMAKE_SOURCE_DIR}/src/platform/runtime/Engine.h)

# wr_speed_up(TARGET [HEADERS...]): precompiles the common headers plus HEADERS for TARGET.
function(wr_speed_up target)
  if(WR_PCH)
    target_precompile_headers(${target} PRIVATE ${WR_PCH_COMMON} ${ARGN})
  endif()
endfunction()
