#pragma once

#include <jni.h>

#include <optional>
#include <string>

// JNI's own "UTF" functions speak a dialect that garbles characters beyond the BMP, and that Android aborts
// on when it is malformed. These go through Java's converter instead, which replaces what it cannot read.
namespace boutique {

/// Null, with an exception pending, when Java has no memory for it.
[[nodiscard]] jstring toJavaText(JNIEnv& env, const std::string& utf8);

/// No value for null, or with an exception pending.
[[nodiscard]] std::optional<std::string> fromJavaText(JNIEnv& env, jstring text);

}  // namespace boutique
