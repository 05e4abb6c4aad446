// What Java calls. The classes that declare these methods lie under java/.

#include <jni.h>

#include "app/BoutiqueApplication.h"
#include "engine/audio/MixerAudio.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "hosts/jni/JavaText.h"
#include "hosts/jni/JniHost.h"
#include "promotion/SDKManager.h"

using namespace boutique;
using namespace engine;

namespace {

// What launch and runFrame share between calls from Java. The mixer exists from the start because
// the platform is given it during the launch; whether `loop` holds a value tells both functions if
// the game is running.
struct Running {
    std::shared_ptr<MixerAudio> mixer = std::make_shared<MixerAudio>();
    /// Empty until the game has launched.
    std::optional<MainLoop> loop;
};

}  // namespace

extern "C" {

// The Java runtime calls this while it loads the library, so the application is initialised before
// any launch. The result names the JNI version that the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    boutiqueAppInit();
    return JNI_VERSION_1_6;
}

// Sets up the platform, the window and the game, and tells Java whether all three succeeded. The
// host keeps a reference to this thread's `env`, so the frames must run on the same thread.
JNIEXPORT jboolean JNICALL Java_com_boutiquebloomdays_lib_Engine_launch(JNIEnv* env, jclass,
                                                                        jstring assetFolder,
                                                                        jstring storeFile, jint width,
                                                                        jint height, jint topInset) {
    Running& running = singleton<Running>();
    // A second launch is refused before anything is touched. After a failed one `loop` is still
    // empty, so Java may try again.
    if (running.loop) return JNI_FALSE;
    const Size surface{static_cast<float>(width), static_cast<float>(height)};
    // Each step needs the one before it, and the first failure skips the rest. A null text from
    // Java becomes an empty path.
    const bool hasLaunched =
        setUpPlatform({.assetFolder = fromJavaText(*env, assetFolder).value_or(""),
                       .storeFile = fromJavaText(*env, storeFile).value_or(""),
                       .host = std::make_shared<JniHost>(*env),
                       .audio = running.mixer}) &&
        Window::open(
            {.title = kWindowTitle, .stageSize = surface, .topInset = static_cast<float>(topInset)}) &&
        Application::current().onLaunch();
    // Comes last, so that runFrame does nothing until the launch has fully succeeded.
    if (hasLaunched) running.loop.emplace();
    return hasLaunched;
}

// Runs one frame. False means that there is nothing to go on with: either the game has not
// launched or its stage has ended.
JNIEXPORT jboolean JNICALL Java_com_boutiquebloomdays_lib_Engine_runFrame(JNIEnv*, jclass) {
    Running& running = singleton<Running>();
    if (!running.loop) return JNI_FALSE;
    running.loop->runFrame();
    // The stage may end within the frame just run, so the sound is closed in that same call,
    // before Java hears of the end.
    if (stage().hasEnded()) running.mixer->close();
    return !stage().hasEnded();
}

// The video was closed early, hence `false`; the export below reports one that was watched to its
// end.
JNIEXPORT void JNICALL Java_com_boutiquebloomdays_lib_ad_ADRewardVideoView_onRewardVideoClose(JNIEnv*,
                                                                                              jclass) {
    SDKManager::getInstance().onRewardVideoClose(false);
}

JNIEXPORT void JNICALL
Java_com_boutiquebloomdays_lib_ad_ADRewardVideoView_onRewardVideoCloseComplete(JNIEnv*, jclass) {
    SDKManager::getInstance().onRewardVideoClose(true);
}

// Despite its name this is no reward: it marks a video as ready to be shown, the state that
// isRewardVideoLoader reads.
JNIEXPORT void JNICALL Java_com_boutiquebloomdays_lib_ad_ADRewardVideoView_onRewardVideoSuccess(JNIEnv*,
                                                                                                jclass) {
    SDKManager::getInstance().onRewardVideoSuccess();
}

// May come before the game wants a banner; the load is then only remembered.
JNIEXPORT void JNICALL Java_com_boutiquebloomdays_lib_ad_ADBannerView_onBannerSuccess(JNIEnv*, jclass) {
    SDKManager::getInstance().onBannerSuccess();
}

// This report and the two below act on the logo scene alone and are dropped in any other.
JNIEXPORT void JNICALL Java_com_boutiquebloomdays_lib_ad_ADOpenView_onOpenSuccess(JNIEnv*, jclass) {
    SDKManager::getInstance().onOpenSuccess();
}

JNIEXPORT void JNICALL Java_com_boutiquebloomdays_lib_ad_ADOpenView_onOpenFail(JNIEnv*, jclass) {
    SDKManager::getInstance().onOpenFail();
}

JNIEXPORT void JNICALL Java_com_boutiquebloomdays_lib_ad_ADOpenView_onOpenEnd(JNIEnv*, jclass) {
    SDKManager::getInstance().onOpenEnd();
}

}  // extern "C"
