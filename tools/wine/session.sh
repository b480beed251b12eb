# shellcheck shell=bash
# A private Wine prefix and a private display for ./dev, which sources this file from the root of the checkout.

export WINEPREFIX=$PWD/build/wine/prefix
export WINEDEBUG=${RYX_WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'
export FONTCONFIG_FILE=$PWD/tools/wine/fonts.conf

# Processes that end with the script.
children=()

# Waits until no other run in this checkout uses the thing named, and keeps it for this one.
reserve() {
    mkdir -p build
    {
        flock 9
        tail --pid=$$ -f /dev/null &>/dev/null &
        children+=($!)
    } 9>"build/$1.lock"
}

# Starts a display that nobody sees.
start_display() {
    mkdir -p build/wine
    rm -f build/wine/display
    mkfifo build/wine/display
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>build/wine/display &>build/wine/xvfb.log &
    children+=($!)
    read -r DISPLAY <build/wine/display || fail "Xvfb did not start: see build/wine/xvfb.log"
    export DISPLAY=:$DISPLAY
    unset WAYLAND_DISPLAY
}

# Gives Wine a wave device that writes what is played to a file.
record_sound() {
    local played=$PWD/build/wine/played.raw
    export ALSA_CONFIG_PATH=$PWD/build/wine/alsa.conf RYX_PLAYED_SOUND=Z:$played
    echo "pcm.!default { type file; slave.pcm { type null }; file \"$played\"; format raw }" >"$ALSA_CONFIG_PATH"
}

make_template() {
    local -x WINEPREFIX=$1.new DISPLAY=
    echo "Preparing Wine (once for this machine)"
    rm -rf "$WINEPREFIX"
    wine wineboot --init &>"$1.log"
    cp /usr/share/wine/fonts/{sserife,coure,smalle,vgasys,vgafix}.fon \
        /usr/share/wine/fonts/{marlett,tahoma,tahomabd,symbol,wingding}.ttf "$WINEPREFIX/drive_c/windows/Fonts"
    wine regedit /S tools/wine/settings.reg &>>"$1.log"
    wineserver --wait
    mv "$WINEPREFIX" "$1"
}

# A prefix takes a quarter of a minute and 700 MB, so it is made once, and each checkout links to its programs.
prepare_prefix() {
    local version template
    version=$({ wine --version; cat tools/wine/settings.reg; } | cksum | cut -d' ' -f1)
    [[ -e $WINEPREFIX/version-$version ]] && return

    template=${XDG_CACHE_HOME:-$HOME/.cache}/ryx-kit/wine-$version
    mkdir -p "${template%/*}" build/wine
    { flock 8; [[ -d $template ]] || make_template "$template" 8>&-; } 8>"$template.lock"

    rm -rf "$WINEPREFIX"
    cp -al "$template" "$WINEPREFIX" 2>/dev/null || cp -aT "$template" "$WINEPREFIX"
    cp --remove-destination "$template"/*.reg "$WINEPREFIX"
    cp --remove-destination "$template"/drive_c/windows/*.ini "$WINEPREFIX/drive_c/windows"
    touch "$WINEPREFIX/version-$version"
}

# Boots Wine in the background; a program that is started meanwhile waits for it.
start_wine() {
    export LC_ALL=C.UTF-8
    prepare_prefix
    wine_started=1
    wineserver --kill 2>/dev/null || true
    wineserver --persistent &>build/wine/wine.log

    # A shell that waits for ever keeps Wine's desktop open between one program and the next.
    [[ -p build/wine/silence ]] || mkfifo build/wine/silence
    wine cmd &>>build/wine/wine.log <>build/wine/silence &
}

stop_session() {
    [[ -z ${wine_started-} ]] || wineserver --kill 2>/dev/null || true
    kill "${children[@]}" 2>/dev/null || true
    wait
}
trap stop_session EXIT
trap 'exit 130' INT TERM HUP
