/*
 * Sends calls by name to one bridge class of the host. The overload picks the Java signature:
 * nothing passed, one string passed, or one string returned. Only `ask` lets its caller notice a
 * missing method.
 */
#include "promotion/AdView.h"

#include "engine/platform/Platform.h"

namespace boutique::adView {

using namespace engine;

namespace {

constexpr const char* kClass = "ad/ADView";

}  // namespace

void call(const std::string& method) {
    engine::host().call({kClass, method, "()V"}, "");
}

void call(const std::string& method, const std::string& argument) {
    engine::host().call({kClass, method, "(Ljava/lang/String;)V"}, argument);
}

std::optional<std::string> ask(const std::string& method) {
    return engine::host().call({kClass, method, "()Ljava/lang/String;"}, "");
}

}  // namespace boutique::adView
