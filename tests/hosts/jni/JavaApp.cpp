/*
 * Starts a Java machine inside the test's process and drives the game through static methods and
 * fields of its Java classes. The constructor makes the machine and loads the library; the other
 * calls look up a class, use one of its members and turn a pending Java exception into a C++ one.
 * The environment pointer belongs to the thread that made the machine, so the calls have to come
 * from that thread.
 */
#include "hosts/jni/JavaApp.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace boutique {

namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

/// Frees the local references made in its time, as the return from a native method would.
struct LocalFrame {
    // Control never returns to Java here, so without a frame the references of every call would
    // pile up. Nothing made inside may be used after it ends.
    explicit LocalFrame(JNIEnv* owner) : env(owner) { env->PushLocalFrame(8); }
    ~LocalFrame() { env->PopLocalFrame(nullptr); }
    JNIEnv* env;
};

}  // namespace

JavaApp::JavaApp(const std::string& name) {
    // Set before the library is loaded, so that SDL finds them and needs neither a screen nor a
    // sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The options below point into these strings, which therefore have to live until the machine
    // has been made.
    std::string words[] = {"-Xcheck:jni", "-Djava.class.path=" APPS "/" + name + "-app.jar",
                           "-Djava.library.path=" + std::filesystem::path(LIBRARY).parent_path().string()};
    std::vector<JavaVMOption> options;
    for (std::string& word : words) {
        options.push_back({word.data()});
    }
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};
    if (JNI_CreateJavaVM(&machine_, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK) {
        throw std::runtime_error("no JVM; each test needs a process of its own: run them through ctest");
    }
    // Its static initialiser loads the library.
    env_->FindClass("Main");
    check();
}

void JavaApp::check() {
    // ExceptionDescribe also clears the exception, so JNI can be used again after the throw.
    if (!env_->ExceptionCheck()) return;
    env_->ExceptionDescribe();
    throw std::runtime_error("a Java exception was pending");
}

// Checks before the search as well, since FindClass must not run with an exception pending. The
// result is a local reference and ends with the caller's frame. "Engine" is looked up as
// com/boutiquebloomdays/lib/Engine.
jclass JavaApp::find(const std::string& className) {
    check();
    const jclass found = env_->FindClass(("com/boutiquebloomdays/lib/" + className).c_str());
    check();
    return found;
}

void JavaApp::launch(const std::string& assetFolder) {
    const LocalFrame frame(env_);
    const jclass engine = find("Engine");
    const jmethodID method =
        env_->GetStaticMethodID(engine, "launch", "(Ljava/lang/String;Ljava/lang/String;III)Z");
    const bool hasLaunched = env_->CallStaticBooleanMethod(
        engine, method, env_->NewStringUTF(assetFolder.c_str()), jstring{}, 680, 1210, 0);
    // Comes before the result is looked at, because it means nothing if the call threw.
    check();
    if (!hasLaunched) throw std::runtime_error("the game did not launch");
}

bool JavaApp::runFrame() {
    const LocalFrame frame(env_);
    const jclass engine = find("Engine");
    const bool isRunning =
        env_->CallStaticBooleanMethod(engine, env_->GetStaticMethodID(engine, "runFrame", "()Z"));
    check();
    return isRunning;
}

void JavaApp::report(const std::string& className, const std::string& callback) {
    const LocalFrame frame(env_);
    const jclass owner = find("ad/" + className);
    const jmethodID method = env_->GetStaticMethodID(owner, callback.c_str(), "()V");
    // An unknown name gives no method to call, so this stops before the call is made.
    check();
    env_->CallStaticVoidMethod(owner, method);
    check();
}

std::u16string JavaApp::get(const char* field) {
    const LocalFrame frame(env_);
    const jclass bridge = find("ad/ADView");
    const auto text = static_cast<jstring>(
        env_->GetStaticObjectField(bridge, env_->GetStaticFieldID(bridge, field, kStringType)));
    // Copies UTF-16 units as they stand, so zeros and lone surrogates survive, which a trip
    // through JNI's UTF-8 would alter.
    std::vector<jchar> units(env_->GetStringLength(text));
    env_->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    check();
    return {units.begin(), units.end()};
}

void JavaApp::set(const char* field, const std::optional<std::u16string>& text) {
    const LocalFrame frame(env_);
    const jclass bridge = find("ad/ADView");
    // No text sets the field to Java's null, while an empty text sets an empty string.
    const jstring value =
        text ? env_->NewString(reinterpret_cast<const jchar*>(text->data()), static_cast<jsize>(text->size()))
             : nullptr;
    env_->SetStaticObjectField(bridge, env_->GetStaticFieldID(bridge, field, kStringType), value);
}

}  // namespace boutique
