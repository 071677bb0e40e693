# Every dependency is found once, here.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(Boost 1.81.0 EXACT CONFIG REQUIRED COMPONENTS
  json program_options system thread iostreams container stacktrace_backtrace)
find_package(OpenSSL 3.0 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Protobuf 3.21 REQUIRED)
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(cppzmq CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)

pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium>=1.0.18)
pkg_check_modules(SECP256K1 REQUIRED IMPORTED_TARGET libsecp256k1>=0.2.0)
pkg_check_modules(BOTAN REQUIRED IMPORTED_TARGET botan-2>=2.19)
pkg_check_modules(ARGON2 REQUIRED IMPORTED_TARGET libargon2)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(LMDB REQUIRED IMPORTED_TARGET lmdb)
pkg_check_modules(ZMQ REQUIRED IMPORTED_TARGET libzmq>=4.3)
pkg_check_modules(SIMPLEINI REQUIRED IMPORTED_TARGET simpleini)
# Debian's libsimpleini is built with ICU; without this SimpleIni.h asks for a header Debian does not ship.
set_property(TARGET PkgConfig::SIMPLEINI APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS SI_CONVERT_ICU)

if(KESSAL_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(KESSAL_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
# NFKD normalisation of typed recovery phrases (kessal/crypto/Bip39.Normalize.cpp).
pkg_check_modules(ICU_UC REQUIRED IMPORTED_TARGET icu-uc)
