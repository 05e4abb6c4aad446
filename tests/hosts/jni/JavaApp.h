#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace boutique {

/// A real JVM under -Xcheck:jni, in which a test app has loaded the game's library. A process can have one.
/// Whatever goes wrong in Java is thrown as a std::runtime_error.
class JavaApp {
public:
    /// The folder under java/ that holds the app's ADView.
    explicit JavaApp(const std::string& name);
    JavaApp(const JavaApp&) = delete;
    JavaApp& operator=(const JavaApp&) = delete;
    /// A JVM that is left running checks itself while the process is torn down around it, and complains.
    ~JavaApp() { machine_->DestroyJavaVM(); }

    /// Has Java launch the game, without a display or a sound card.
    void launch(const std::string& assetFolder);
    /// Has Java run one frame of the game, as its own loop does; false once the game has ended.
    bool runFrame();
    /// Has Java call one of the game's native callbacks.
    void report(const std::string& className, const std::string& callback);

    // The static texts of ADView, as the code units that Java holds.
    [[nodiscard]] std::u16string get(const char* field);
    void set(const char* field, const std::optional<std::u16string>& text);

private:
    [[nodiscard]] jclass find(const std::string& className);
    void check();

    JavaVM* machine_ = nullptr;
    JNIEnv* env_ = nullptr;
};

}  // namespace boutique
