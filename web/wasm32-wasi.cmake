# Cross-compiles for the web edition: WebAssembly through Debian's clang-19 and wasm-ld, against
# the wasm32 builds of libc++ and wasi-libc. Debian's clang does not find that libc++ on its own,
# so the header and library folders of those packages are named here.

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)

set(wasm_libcxx_headers /usr/lib/llvm-19/include/wasm32-wasi/c++/v1) # libc++-19-dev-wasm32
set(wasm_libc_headers /usr/include/wasm32-wasi) # wasi-libc
set(wasm_libcxx_libraries /usr/lib/llvm-19/lib/wasm32-wasi) # libc++(abi)-19-dev-wasm32

# No exceptions and no run-time type information: the logic uses neither, and the C++ run-time's
# support for them would bring its error messages, and with them all of stdio, into the module.
set(CMAKE_CXX_FLAGS_INIT
    "-fno-exceptions -fno-rtti -isystem ${wasm_libcxx_headers} -isystem ${wasm_libc_headers}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib++ -L${wasm_libcxx_libraries}")
# Last on the line, so that the module's own definitions come first.
set(CMAKE_CXX_STANDARD_LIBRARIES "-lc++ -lc++abi")

# The compiler checks would link a program with a main(); a module has none.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
