/*
 * Runs the engine's host methods as static Java methods, found by class, name and signature on
 * each call. `call` wraps `invoke` and cleans up the references and exceptions it leaves.
 */
#include "hosts/jni/JniHost.h"

#include "hosts/jni/JavaText.h"

namespace boutique {

using namespace engine;

namespace {

/// The names of the exported functions spell it too.
constexpr const char* kPackage = "com/boutiquebloomdays/lib/";
/// More than any one call makes.
constexpr jint kLocalReferences = 16;

}  // namespace

std::optional<std::string> JniHost::call(const engine::HostMethod& method, const std::string& argument) {
    std::optional<std::string> result;
    // Frees the references of this call at once; otherwise they would pile up until control
    // returns to Java. The result is a C++ string and outlives the frame.
    if (env_.PushLocalFrame(kLocalReferences) == JNI_OK) {
        result = invoke(method, argument);
        env_.PopLocalFrame(nullptr);
    }
    // Also overrules the "" of a void method that threw.
    if (!env_.ExceptionCheck()) return result;
    env_.ExceptionClear();
    return std::nullopt;
}

std::optional<std::string> JniHost::invoke(const engine::HostMethod& method, const std::string& argument) {
    const jclass owner = env_.FindClass((kPackage + method.className).c_str());
    if (!owner) return std::nullopt;
    const jmethodID id = env_.GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str());
    if (!id) return std::nullopt;

    jvalue text{};
    // A signature without parameters leaves `text` unread.
    if (!method.signature.starts_with("()")) {
        text.l = toJavaText(env_, argument);
        if (env_.ExceptionCheck()) return std::nullopt;
    }
    if (method.signature.ends_with(")V")) {
        env_.CallStaticVoidMethodA(owner, id, &text);
        return "";
    }
    // Whatever is not void must return a String, since the result is cast unchecked.
    return fromJavaText(env_, static_cast<jstring>(env_.CallStaticObjectMethodA(owner, id, &text)));
}

}  // namespace boutique
