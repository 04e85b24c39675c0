#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/base/value.h"

namespace reef {

class LuaHost;
struct MethodInfo;

/// A handle on one static function, found once. A call with the wrong number of arguments throws.
class IStaticMethod {
public:
    virtual ~IStaticMethod() = default;

    template <class... A>
    Value Run(const A&... arguments) const {
        const std::array<Value, sizeof...(A)> values{Value(arguments)...};
        return RunWith(values);
    }
    Value RunWith(std::span<const Value> arguments) const;

protected:
    virtual Value Call(std::span<const Value> arguments) const = 0;

    int parameterCount = 0;
};

/// A function of the hot-update module. Throws when the module has none of that name.
class QhxStaticMethod final : public IStaticMethod {
public:
    QhxStaticMethod(LuaHost& domain, std::string_view typeName, std::string_view methodName, int parameterCount);

private:
    Value Call(std::span<const Value> arguments) const override { return (*method)(arguments); }

    std::shared_ptr<const Value::Function> method;
};

/// A function that the program exposes. Throws when there is none of that name.
class NativeStaticMethod final : public IStaticMethod {
public:
    NativeStaticMethod(std::string_view typeName, std::string_view methodName);

private:
    Value Call(std::span<const Value> arguments) const override;

    const MethodInfo* method = nullptr;
};

}  // namespace reef
