#!/usr/bin/env bash
# The shell completions of zevizizaz-cli as built from its list of commands:
# bash and fish, run for real, offer every command of the list, after each
# command exactly the options it takes (the short forms too), its files or
# folders, and the values of options (--port: COM names and serial devices,
# never a virtual console; --slot: all only where the command takes it; the
# value after --fit=); the zsh file parses and names every command and option.
# Usage: tst_vervollstaendigung.sh COMPLETIONS_DIR GENERATOR
# (GENERATOR: zevizizaz-vervollstaendigung, which prints the list.)
set -euo pipefail

ordner=$1
liste=$(mktemp)
arbeit=$(mktemp -d)
trap 'rm -rf "$liste" "$arbeit"' EXIT
# Lines of words, argument (file, folder or none) and options, separated by |;
# the first has no words: the options before a command.
"$2" commands >"$liste"
[ "$(wc -l <"$liste")" -gt 1 ] || { echo "FAIL: no list of commands" >&2; exit 1; }

fehler=0
falsch() {
    echo "FAIL: $*" >&2
    fehler=1
}

# The words, sorted, one a line, for comparing sets.
menge() { printf '%s\n' $1 | sed '/^$/d' | sort; }
gleich() { [ "$(menge "$1")" = "$(menge "$2")" ]; }

# A folder with a file and a subfolder, in which the completions run.
mkdir "$arbeit/ordner"
touch "$arbeit/datei.mid"
cd "$arbeit"

# What bash offers for the words given, the last one being completed.
vervollstaendigt() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _zevizizaz_cli; echo "${COMPREPLY[*]}"' \
        _ "$ordner/zevizizaz-cli.bash" "$@"
}

# The first words of the commands; for a group ("logo") its second words.
erste_worte=$(cut -d'|' -f1 "$liste" | cut -d' ' -f1 | sort -u | paste -sd' ' -)
zweite_worte() { cut -d'|' -f1 "$liste" | awk -v g="$1" '$1 == g && NF == 2 {print $2}' | paste -sd' ' -; }

echo "== bash: every command, its options and its argument"
gleich "$(vervollstaendigt zevizizaz-cli '' | tr ' ' '\n' | grep -v '^-' || true)" "$erste_worte" \
    || falsch "bash: the commands offered are not those of the list"
while IFS='|' read -r worte argument optionen; do
    # shellcheck disable=SC2086
    set -- $worte
    if [ $# -eq 2 ]; then
        gleich "$(vervollstaendigt zevizizaz-cli "$1" '')" "$(zweite_worte "$1")" \
            || falsch "bash: the subcommands of $1"
    fi
    gleich "$(vervollstaendigt zevizizaz-cli "$@" -)" "$optionen" \
        || falsch "bash: the options of '$worte': $(vervollstaendigt zevizizaz-cli "$@" -)"
    [ $# -gt 0 ] || continue
    case $argument in
        file) erwartet="datei.mid ordner" ;;
        folder) erwartet="ordner" ;;
        *) erwartet=$optionen ;;
    esac
    gleich "$(vervollstaendigt zevizizaz-cli "$@" '')" "$erwartet" \
        || falsch "bash: the argument of '$worte': $(vervollstaendigt zevizizaz-cli "$@" '')"
done <"$liste"
[ "$(vervollstaendigt zevizizaz-cli ring)" = "ringtone ringer" ] || falsch "bash completion of a command"
[ "$(vervollstaendigt zevizizaz-cli ba)" = "backup" ] || falsch "bash completion of backup"
# An option's value is no command word.
gleich "$(vervollstaendigt zevizizaz-cli --port COM1 logo '')" "$(zweite_worte logo)" \
    || falsch "bash: a value taken for a command"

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
[ "$(vervollstaendigt zevizizaz-cli ringer set --alert '')" = "normal silent beep" ] || falsch "bash completion of --alert"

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

echo "== zsh"
zsh -n "$ordner/_zevizizaz-cli" || falsch "zsh completion"
for wort in $erste_worte; do
    grep -q "^ *'$wort:" "$ordner/_zevizizaz-cli" || falsch "zsh: no command $wort"
done
while IFS='|' read -r worte argument optionen; do
    # shellcheck disable=SC2086
    set -- $worte
    if [ $# -eq 2 ]; then
        grep -q "^ *$1) .*'$2:" "$ordner/_zevizizaz-cli" || falsch "zsh: no subcommand '$worte'"
    fi
    for option in $optionen; do
        grep -qE -- "[{,'*)]$option[],}=[]" "$ordner/_zevizizaz-cli" || falsch "zsh: no option $option"
    done
done <"$liste"

echo "== fish"
fish -n "$ordner/zevizizaz-cli.fish" || falsch "fish completion"
# What fish offers for the command line given, the last word being completed.
fish_bietet() {
    fish -c 'source $argv[1]; complete -C"$argv[2]"' "$ordner/zevizizaz-cli.fish" "$1" | cut -f1 | paste -sd' ' -
}
gleich "$(fish_bietet 'zevizizaz-cli ')" "$erste_worte" || falsch "fish: the commands"
while IFS='|' read -r worte argument optionen; do
    # shellcheck disable=SC2086
    set -- $worte
    if [ $# -eq 2 ]; then
        gleich "$(fish_bietet "zevizizaz-cli $1 ")" "$(zweite_worte "$1")" || falsch "fish: the subcommands of $1"
    fi
    # fish offers an option with a value after "=" (--fit=) besides the option.
    gleich "$(fish_bietet "zevizizaz-cli $worte -" | tr ' ' '\n' | grep -v '=$' || true)" "$optionen" \
        || falsch "fish: the options of '$worte': $(fish_bietet "zevizizaz-cli $worte -")"
    case $argument in
        file) gleich "$(fish_bietet "zevizizaz-cli $worte ")" "datei.mid ordner/" || falsch "fish: the file of '$worte'" ;;
        folder) gleich "$(fish_bietet "zevizizaz-cli $worte ")" "ordner/" || falsch "fish: the folder of '$worte'" ;;
        *) [ $# -eq 0 ] || [ -z "$(fish_bietet "zevizizaz-cli $worte ")" ] || falsch "fish: files after '$worte'" ;;
    esac
done <"$liste"
for wort in $(fish_bietet 'zevizizaz-cli identify --port '); do
    [[ $wort =~ $serielle ]] || { falsch "fish: --port offers $wort, which is no serial port"; break; }
done
[ "$(fish_bietet 'zevizizaz-cli ringtone send x.mid --slot ')" = "0 1 2" ] || falsch "fish: --slot for a send"
[ "$(fish_bietet 'zevizizaz-cli ringtone read x.mid --slot ')" = "0 1 2 all" ] || falsch "fish: --slot for a read"
gleich "$(fish_bietet 'zevizizaz-cli ringer set --vibration ')" "on off" || falsch "fish: --vibration"
# (fish offers the command's files there too.)
fish_bietet 'zevizizaz-cli ringtone send x.mid --slot 0 --fit=' | tr ' ' '\n' | grep -qx -- '--fit=melodie' \
    || falsch "fish: --fit="

echo "== values after ="
# bash splits "--fit=" into "--fit" and "=".
[ "$(vervollstaendigt zevizizaz-cli ringtone send x.mid --fit = '')" = "melodie" ] || falsch "bash: --fit="
[ "$(vervollstaendigt zevizizaz-cli ringtone send x.mid --fit = melodie --s)" = "--slot" ] \
    || falsch "bash: the options after --fit=melodie"

exit $fehler
