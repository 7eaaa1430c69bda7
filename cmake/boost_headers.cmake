# Boost's header-only libraries (Boost.Multiprecision) for the WebAssembly
# build: Debian's headers, reached through an include directory that holds
# them alone, since the rest of /usr/include is the host's and must not
# shadow emscripten's own headers.
find_path(BOOST_INCLUDE boost/version.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT BOOST_INCLUDE)
    message(FATAL_ERROR "The page needs Boost's headers: install libboost-dev")
endif()
set(boost_only ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${boost_only})
file(CREATE_LINK ${BOOST_INCLUDE}/boost ${boost_only}/boost SYMBOLIC)
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers INTERFACE ${boost_only})
