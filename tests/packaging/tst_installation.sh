#!/usr/bin/env bash
# The installation and the Debian package, checked from the outside:
#  - `cmake --install` lays out the programs, help pages, icon, desktop entry,
#    AppStream metadata and the help page with its pictures;
#  - the desktop entry and the metadata pass their validators;
#  - cpack builds two .deb files, zevizizaz (the window program) and
#    zevizizaz-cli (the command-line program without Qt Widgets or FluidSynth),
#    whose contents are the same files under /usr and whose Depends were
#    computed from the binaries; lintian reports no error and no warning on
#    either, nor a lack of hardening (bind now, fortified functions, relro,
#    PIE), and both unpack into one root without a file in common;
#  - an installed program (from the prefix and from the unpacked .deb) keeps
#    its settings in the user's ~/.config/zevizizaz, reads them from there, and
#    writes nothing beside its executable.
# Usage: tst_installation.sh BUILD_DIR APP_ID VERSION PHONESIM WITH_CLI(0|1) HARDENED(0|1)
# (HARDENED: built with the hardening flags; the checking build keeps its own.)
set -euo pipefail

build=$1
id=$2
version=$3
phonesim=$4
mit_cli=$5
gehaertet=${6:-1}

tmp=$(mktemp -d)
telefon_pid=""
programm_pid=""
aufraeumen() {
    [ -n "$programm_pid" ] && kill -KILL "$programm_pid" 2>/dev/null
    [ -n "$telefon_pid" ] && kill -TERM "$telefon_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap aufraeumen EXIT

fehler=0
falsch() {
    echo "FAIL: $*" >&2
    fehler=1
}

# Polls COMMAND until it succeeds, for at most SECONDS.
warten_bis() {
    local sekunden=$1
    shift
    local ende=$((SECONDS + sekunden))
    until "$@"; do
        [ $SECONDS -ge $ende ] && return 1
        sleep 0.1
    done
}

# The window program's package, and the command-line program's.
fenster=(
    bin/zevizizaz
    share/man/man1/zevizizaz.1.gz
    share/man/en/man1/zevizizaz.1.gz
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    "share/icons/hicolor/256x256/apps/$id.png"
    share/zevizizaz/hilfe/zevizizaz.html
    share/zevizizaz/hilfe/zevizizaz_en.html
    share/zevizizaz/hilfe/hilfe.css
    share/doc/zevizizaz/copyright
    share/doc/zevizizaz/changelog.gz
)
kommandozeile=(
    bin/zevizizaz-cli
    share/man/man1/zevizizaz-cli.1.gz
    share/man/en/man1/zevizizaz-cli.1.gz
    share/doc/zevizizaz-cli/copyright
    share/doc/zevizizaz-cli/changelog.gz
    share/bash-completion/completions/zevizizaz-cli
    share/zsh/vendor-completions/_zevizizaz-cli
    share/fish/vendor_completions.d/zevizizaz-cli.fish
)
erwartet=("${fenster[@]}")
if [ "$mit_cli" = 1 ]; then
    erwartet+=("${kommandozeile[@]}")
fi

echo "== cmake --install"
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log"
for datei in "${erwartet[@]}"; do
    [ -f "$prefix/$datei" ] || falsch "not installed: $datei"
done
[ -x "$prefix/bin/zevizizaz" ] || falsch "bin/zevizizaz is not executable"
# Every picture the help page shows lies where its link points.
hilfe=$prefix/share/zevizizaz/hilfe
while read -r bild; do
    [ -f "$hilfe/$bild" ] || falsch "the help page shows $bild, which is not installed"
done < <(cat "$hilfe"/zevizizaz*.html | grep -o '\.\./bilder/[A-Za-z0-9_]*\.png' | sort -u)
[ "$(grep -c '<binary>' "$prefix/share/metainfo/$id.metainfo.xml")" -eq $((1 + mit_cli)) ] \
    || falsch "the metadata does not name every installed program"

echo "== validators"
desktop-file-validate "$prefix/share/applications/$id.desktop" || falsch "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || falsch "appstreamcli validate"
for seite in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/en/man1/*.1.gz; do
    LC_ALL=C.UTF-8 man --warnings -l "$seite" >/dev/null 2>"$tmp/man.log"
    [ ! -s "$tmp/man.log" ] || { cat "$tmp/man.log" >&2; falsch "warnings in $(basename "$seite")"; }
done

echo "== cpack"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log" >&2; falsch "cpack"; }

# The package PAKET: its files are exactly the given ones (folders aside),
# its Depends name the given libraries and none of the forbidden ones.
paket_pruefen() {
    local paket=$1 dateien=$2 noetig=$3 verboten=$4
    local deb
    deb=$(ls "$tmp"/cpack/"${paket}"_*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || { falsch "no package $paket was built"; return; }
    [ "$(dpkg-deb -f "$deb" Package)" = "$paket" ] || falsch "$paket: package name"
    dpkg-deb -c "$deb" | awk '$6 !~ /\/$/ {print $6}' | sed 's|^\./usr/||' | sort >"$tmp/inhalt-$paket"
    printf '%s\n' $dateien | sort >"$tmp/soll-$paket"
    diff -u "$tmp/soll-$paket" <(grep -vx 'share/zevizizaz/bilder/.*' "$tmp/inhalt-$paket") \
        || falsch "$paket: the files differ from the expected ones"
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "$paket Depends: $depends"
    for bibliothek in $noetig; do
        [[ "$depends" == *"$bibliothek"* ]] || falsch "$paket: Depends does not name $bibliothek"
    done
    for bibliothek in $verboten; do
        [[ "$depends" != *"$bibliothek"* ]] || falsch "$paket: Depends names $bibliothek"
    done
    dpkg -x "$deb" "$tmp/wurzel" || falsch "$paket: does not unpack into the root shared with the other"
}

paket_pruefen zevizizaz "${fenster[*]}" \
    "libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libfluidsynth3" ""
if [ "$mit_cli" = 1 ]; then
    paket_pruefen zevizizaz-cli "${kommandozeile[*]}" "libqt6core6 libqt6serialport6" "libqt6widgets6 libfluidsynth"
    # No file in both packages: they install side by side.
    doppelt=$(comm -12 "$tmp/inhalt-zevizizaz" "$tmp/inhalt-zevizizaz-cli")
    [ -z "$doppelt" ] || falsch "files in both packages: $doppelt"
fi

echo "== lintian"
# Root-only warnings of lintian's own (it runs as root in CI) are not the packages'.
env LC_ALL=C.UTF-8 LANGUAGE= lintian --display-level ">=warning" "$tmp"/cpack/*.deb >"$tmp/lintian.log" 2>&1
grep -v 'running with root privileges' "$tmp/lintian.log" >"$tmp/lintian-befund.log" || true
if [ -s "$tmp/lintian-befund.log" ]; then
    cat "$tmp/lintian-befund.log" >&2
    falsch "lintian reports errors or warnings"
fi
# The programs are built with Debian's hardening flags: lintian reports these
# at its info level only, so they are asked for by name.
if [ "$gehaertet" = 1 ]; then
    env LC_ALL=C.UTF-8 LANGUAGE= lintian --display-info \
        --tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro,hardening-no-pie \
        "$tmp"/cpack/*.deb >"$tmp/lintian-haertung.log" 2>&1 || true
    if grep -E '^[EWI]: .*hardening-' "$tmp/lintian-haertung.log" >&2; then
        falsch "lintian: the programs lack hardening"
    fi
fi

# Starts the installed program with HOME in a temporary folder, its settings
# there naming a simulated phone on COM 1, and waits for the phone search to
# reach that phone: proof that the program read its settings from
# ~/.config/zevizizaz. It must leave nothing beside its executable.
startet_mit_einstellungen_unter_home() {
    local bin=$1 name=$2
    local home=$tmp/home-$name
    local log=$tmp/telefon-$name.log
    echo "== installed program: $bin/zevizizaz"

    coproc TELEFON { exec "$phonesim" --model VX70 --no-pacing --log "$log" --quit-on-eof; }
    telefon_pid=$TELEFON_PID
    local geraet=""
    read -r -t 10 geraet <&"${TELEFON[0]}" || true
    [ -n "$geraet" ] || { falsch "$name: the simulated phone did not start"; return; }

    mkdir -p "$home/.config/zevizizaz"
    mkdir -m 700 "$tmp/laufzeit-$name"
    printf '[frmEinstellungen]\nVersion=%s\nComport=1\n[Schnittstellen]\nCOM1=%s\n' \
        "$version" "$geraet" >"$home/.config/zevizizaz/zevizizaz.ini"

    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$tmp/laufzeit-$name" \
        QT_QPA_PLATFORM=offscreen "$bin/zevizizaz" >"$tmp/programm-$name.log" 2>&1 &
    programm_pid=$!
    warten_bis 30 grep -q 'AT+CGMM' "$log" 2>/dev/null \
        || falsch "$name: the program did not search on the port of its settings under HOME"
    kill -KILL "$programm_pid" 2>/dev/null || true
    wait "$programm_pid" 2>/dev/null || true
    programm_pid=""
    kill -TERM "$telefon_pid" 2>/dev/null || true
    wait "$telefon_pid" 2>/dev/null || true
    telefon_pid=""

    [ ! -e "$bin/config" ] || falsch "$name: the program made config/ beside its executable"
    local anderswo
    anderswo=$(find "$home" -path "$home/.config/zevizizaz" -prune -o -iname '*zevizizaz*' -print)
    [ -z "$anderswo" ] || falsch "$name: the program keeps files outside ~/.config/zevizizaz: $anderswo"
}

startet_mit_einstellungen_unter_home "$prefix/bin" prefix
[ -d "$tmp/wurzel/usr/bin" ] && startet_mit_einstellungen_unter_home "$tmp/wurzel/usr/bin" deb

exit "$fehler"
