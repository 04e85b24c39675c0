#include "boot/hot/static_method.h"

#include "engine/base/error.h"
#include "engine/script/lua_host.h"

namespace reef {

Value IStaticMethod::RunWith(std::span<const Value> arguments) const {
    if (std::ssize(arguments) != parameterCount) {
        Fail("argument out of range: {} given where {} are taken", arguments.size(), parameterCount);
    }
    return Call(arguments);
}

QhxStaticMethod::QhxStaticMethod(LuaHost& domain, std::string_view typeName, std::string_view methodName, int count)
    : method(domain.Global(fmt::format("{}.{}", typeName, methodName)).AsFunction()) {
    if (!method) Fail("the hot-update module lacks {}.{}", typeName, methodName);
    parameterCount = count;
}

NativeStaticMethod::NativeStaticMethod(std::string_view typeName, std::string_view methodName) {
    if (const Class* scope = Classes::FindNamespace(typeName)) method = scope->FindMethod(methodName);
    if (!method) Fail("the program lacks {}.{}", typeName, methodName);
    parameterCount = method->arity;
}

Value NativeStaticMethod::Call(std::span<const Value> arguments) const { return method->Call(nullptr, arguments); }

}  // namespace reef
