#pragma once

#include <jni.h>

#include "engine/platform/Host.h"

namespace boutique {

/// The bridge to a Java app. A class or method that the app lacks, an exception and a null result all read as
/// a missing method.
class JniHost : public engine::Host {
public:
    /// `env` belongs to the engine's thread, which makes every call.
    explicit JniHost(JNIEnv& env) : env_(env) {}

    std::optional<std::string> call(const engine::HostMethod& method, const std::string& argument) override;

private:
    /// May leave local references and a pending exception behind.
    std::optional<std::string> invoke(const engine::HostMethod& method, const std::string& argument);

    JNIEnv& env_;
};

}  // namespace boutique
