/*
 * Converts text between UTF-8 and Java strings by way of a byte array and the String class's own
 * charset conversions.
 */
#include "hosts/jni/JavaText.h"

namespace boutique {

jstring toJavaText(JNIEnv& env, const std::string& utf8) {
    const auto length = static_cast<jsize>(utf8.size());
    // Plain ASCII, which JNI's own encoding spells the same way.
    const jstring charset = env.NewStringUTF("UTF-8");
    const jbyteArray bytes = charset ? env.NewByteArray(length) : nullptr;
    if (!bytes) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));

    // The charset's name is itself a String, which saves looking the class up by name.
    const jclass string = env.GetObjectClass(charset);
    const jmethodID constructor = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(string, constructor, bytes, charset));
}

std::optional<std::string> fromJavaText(JNIEnv& env, jstring text) {
    // A pending exception forbids making new objects, so it is checked before the first one.
    const jstring charset = text && !env.ExceptionCheck() ? env.NewStringUTF("UTF-8") : nullptr;
    if (!charset) return std::nullopt;
    const jmethodID getBytes =
        env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
    // After an exception `bytes` holds nothing usable and must not be measured.
    if (env.ExceptionCheck()) return std::nullopt;

    const jsize length = env.GetArrayLength(bytes);
    // Sized in bytes, not characters: "é" takes two.
    std::string utf8(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

}  // namespace boutique
