#pragma once

#include <any>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace vyr {

/// The payload of a named event: six boxed slots, `sender` then `p0` to `p4`. An empty slot is
/// "null"; an all-empty payload is the usual one. Copied by value to every listener. Put texts
/// in as `std::string`, not as string literals, so listeners can read them back as strings.
struct EventParam {
    std::any sender;
    std::any p0;
    std::any p1;
    std::any p2;
    std::any p3;
    std::any p4;

    EventParam() = default;
    explicit EventParam(std::any sender_, std::any p0_ = {}, std::any p1_ = {}, std::any p2_ = {},
                        std::any p3_ = {}, std::any p4_ = {})
        : sender(Null(std::move(sender_))),
          p0(Null(std::move(p0_))),
          p1(Null(std::move(p1_))),
          p2(Null(std::move(p2_))),
          p3(Null(std::move(p3_))),
          p4(Null(std::move(p4_))) {}

    /// The slot's value when it holds exactly a T, else null.
    template <class T>
    static const T* As(const std::any& slot) {
        return std::any_cast<T>(&slot);
    }

private:
    // A `nullptr` argument means "null": keep the slot empty.
    static std::any Null(std::any value) {
        if (value.type() == typeid(std::nullptr_t)) value.reset();
        return value;
    }
};

}  // namespace vyr
