# Sourced by ./play and ./check: the Debian packages that they need, and how those get installed.
# shellcheck shell=bash

packages_to_play=(
    # building
    g++ cmake ninja-build pkg-config ccache mold
    # the engine
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpango1.0-dev libcairo2-dev rapidjson-dev libplist-dev
    libcurl4-openssl-dev ca-certificates
    libavcodec-dev libavformat-dev libavutil-dev libswresample-dev libswscale-dev
    # drawing, also without a graphics card
    libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri
    # texts in thirteen languages, and the emoji in a promotion server's
    fonts-comfortaa fonts-noto-core fonts-wqy-microhei fonts-noto-color-emoji
    # the baker
    librsvg2-dev libxml2-dev libpng-dev libfluidsynth-dev fluidr3mono-gm-soundfont libmp3lame-dev libebur128-dev
)

packages_to_check=(
    clang-format python3 libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev
    # the JNI library is tested in a real JVM, and the game in a real window
    default-jdk-headless xvfb xdotool libx11-dev
)

announce() {
    printf '\n== %s\n' "$*"
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Installs those of the given packages that are missing, and says which first.
install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. You need what it calls: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    announce "Installing ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # One unreachable source is no reason to give up: the packages may come from another.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}
