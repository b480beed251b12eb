# shellcheck shell=bash
# Private Wine prefixes and private displays for ./dev, which sources this file from the root of the checkout.

export WINEDEBUG=${RYX_WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'
export FONTCONFIG_FILE=$PWD/tools/wine/fonts.conf

# The processes, and the prefixes whose processes, end with the script.
children=()
prefixes=()

# Waits until no other run in this checkout uses the thing named, and keeps it for this one.
reserve() {
    mkdir -p build
    {
        flock --nonblock 9 || { echo "Waiting for the other ./dev that uses ${1#wine-}"; flock 9; }
        tail --pid=$$ -f /dev/null &>/dev/null &
        children+=($!)
    } 9>"build/$1.lock"
}

# Names the seat that the functions below work on: a folder for one prefix, one display and their logs.
take_seat() {
    reserve "wine-$1"
    seat=$PWD/build/wine/$1
    mkdir -p "$seat"
    export WINEPREFIX=$seat/prefix
}

# Starts a display that nobody sees.
start_display() {
    [[ -p $seat/display ]] || mkfifo "$seat/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$seat/display" &>"$seat/xvfb.log" &
    children+=($!)
    read -r DISPLAY <"$seat/display" || fail "Xvfb did not start: see $seat/xvfb.log"
    export DISPLAY=:$DISPLAY
    unset WAYLAND_DISPLAY
}

# Gives Wine a wave device that writes what is played to a file.
record_sound() {
    local played=$seat/played.raw
    export ALSA_CONFIG_PATH=$seat/alsa.conf RYX_PLAYED_SOUND=Z:$played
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

# A prefix takes a quarter of a minute and 700 MB, so it is made once, and each seat links to its programs.
prepare_prefix() {
    local version template
    version=$({ wine --version; cat tools/wine/settings.reg; } | cksum | cut -d' ' -f1)
    [[ -e $WINEPREFIX/version-$version ]] && return

    template=${XDG_CACHE_HOME:-$HOME/.cache}/ryx-kit/wine-$version
    mkdir -p "${template%/*}"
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
    prefixes+=("$WINEPREFIX")
    wineserver --kill 2>/dev/null || true
    wineserver --persistent &>"$seat/wine.log"

    # A waiting shell keeps Wine's desktop open between one program and the next. Its input ends with this script, so it
    # also goes if it was still starting when the server was stopped.
    (tail --pid=$$ -f /dev/null | wine cmd &) &>>"$seat/wine.log"
}

# start_private_session SEAT
start_private_session() {
    take_seat "$1"
    start_display
    record_sound
    start_wine
}

# The prefix of the programs that are shown on the user's own display, where the window manager draws the frames.
start_desktop_session() {
    [[ -n ${DISPLAY-} ]] || fail "there is no display: DISPLAY is not set"
    take_seat desktop
    start_wine
    wine reg delete 'HKCU\Software\Wine\X11 Driver' /f &>/dev/null || true
}

# Pointer, focus and clipboard belong to a display, so test programs that run side by side need a seat each.
# tools/run-test picks a free one of those that RYX_SEATS counts.
start_test_sessions() {
    local number
    for number in $(seq "$1"); do
        start_private_session "test-$number"
        declare -p DISPLAY WINEPREFIX ALSA_CONFIG_PATH RYX_PLAYED_SOUND >"$seat/environment"
    done
    export RYX_SEATS=$1
}

stop_session() {
    for WINEPREFIX in "${prefixes[@]}"; do wineserver --kill 2>/dev/null || true; done
    kill "${children[@]}" 2>/dev/null || true
    wait
}
trap stop_session EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
