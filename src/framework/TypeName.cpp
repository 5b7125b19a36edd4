#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vyr {

std::string DemangleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // The mangled name is unique too; it only reads worse.
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace vyr
