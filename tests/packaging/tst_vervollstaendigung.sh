#!/usr/bin/env bash
# The shell completions of zevizizaz-cli as shipped in packaging/completions:
# bash completes commands, subcommands, a command's options and their values
# (--port: COM names and serial devices, never a virtual console; --slot: all
# only where the command takes it), and so does fish; the zsh file parses.
# Usage: tst_vervollstaendigung.sh COMPLETIONS_DIR
set -euo pipefail

ordner=$1
fehler=0
falsch() {
    echo "FAIL: $*" >&2
    fehler=1
}

# What bash offers for the words given, the last one being completed.
vervollstaendigt() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _zevizizaz_cli; echo "${COMPREPLY[*]}"' \
        _ "$ordner/zevizizaz-cli.bash" "$@"
}

echo "== bash: commands and options"
[ "$(vervollstaendigt zevizizaz-cli ring)" = "ringtone ringer" ] || falsch "bash completion of a command"
[ "$(vervollstaendigt zevizizaz-cli ringtone '')" = "send read delete fit" ] || falsch "bash completion of a subcommand"
[[ " $(vervollstaendigt zevizizaz-cli ringtone send x.mid --) " == *" --fit "* ]] \
    || falsch "bash completion of an option"
[ "$(vervollstaendigt zevizizaz-cli ba)" = "backup" ] || falsch "bash completion of backup"

echo "== bash: --slot"
while read -r erwartet befehl; do
    # shellcheck disable=SC2086
    [ "$(vervollstaendigt zevizizaz-cli $befehl --slot '')" = "${erwartet//,/ }" ] \
        || falsch "bash completion of --slot for $befehl: $(vervollstaendigt zevizizaz-cli $befehl --slot '')"
done <<'TABELLE'
0,1,2,all ringtone read x.mid
0,1,2,all ringtone delete
0,1,2 ringtone send x.mid
TABELLE
[ "$(vervollstaendigt zevizizaz-cli ringtone read x.mid --slot a)" = "all" ] || falsch "bash completion of --slot all"

echo "== bash: --port"
serielle='^(COM[1-8]|/dev/ttyS[0-9]+|/dev/ttyUSB[0-9]+|/dev/ttyACM[0-9]+|/dev/serial/by-id/.+)$'
for anfang in '' /dev/tty /dev/; do
    angeboten=$(vervollstaendigt zevizizaz-cli identify --port "$anfang")
    for wort in $angeboten; do
        [[ $wort =~ $serielle ]] || { falsch "--port '$anfang' offers $wort, which is no serial port"; break; }
    done
done
angeboten=" $(vervollstaendigt zevizizaz-cli identify --port '') "
for nummer in 1 2 3 4 5 6 7 8; do
    [[ $angeboten == *" COM$nummer "* ]] || falsch "--port does not offer COM$nummer"
done
for geraet in /dev/ttyS* /dev/ttyUSB* /dev/ttyACM*; do
    [ -e "$geraet" ] || continue
    [[ $angeboten == *" $geraet "* ]] || falsch "--port does not offer $geraet"
done

echo "== zsh and fish"
if command -v zsh >/dev/null; then
    zsh -n "$ordner/_zevizizaz-cli" || falsch "zsh completion"
fi
if command -v fish >/dev/null; then
    fish -n "$ordner/zevizizaz-cli.fish" || falsch "fish completion"
    # What fish offers for the command line given, the last word being completed.
    fish_bietet() {
        fish -c 'source $argv[1]; complete -C"$argv[2]"' "$ordner/zevizizaz-cli.fish" "$1" | cut -f1
    }
    for wort in $(fish_bietet 'zevizizaz-cli identify --port '); do
        [[ $wort =~ $serielle ]] || { falsch "fish: --port offers $wort, which is no serial port"; break; }
    done
    [ "$(fish_bietet 'zevizizaz-cli ringtone send x.mid --slot ' | xargs)" = "0 1 2" ] || falsch "fish: --slot for a send"
    [ "$(fish_bietet 'zevizizaz-cli ringtone read x.mid --slot ' | xargs)" = "0 1 2 all" ] || falsch "fish: --slot for a read"
fi

exit $fehler
