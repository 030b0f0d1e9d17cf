# bash completion for zevizizaz-cli: its commands, their options and files.
_zevizizaz_cli()
{
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    # The command's words so far (options and their values left out).
    local befehl=() i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --port | --slot | --alert | --vibration | --type | --volume | --max | --timeout) ((i++)) ;;
            -*) ;;
            *) befehl+=("${words[i]}") ;;
        esac
    done

    local allgemein="--port --all-ports --wait --timeout --json --quiet --help --version"
    case $prev in
        --port)
            # COM names and serial devices only: a virtual console
            # (/dev/tty0 ...) is never a phone's port.
            local geraete=(/dev/ttyS* /dev/ttyUSB* /dev/ttyACM* /dev/serial/by-id/*) vorhanden=() geraet
            for geraet in "${geraete[@]}"; do
                [ -e "$geraet" ] && vorhanden+=("$geraet")
            done
            COMPREPLY=($(compgen -W "COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 ${vorhanden[*]}" -- "$cur"))
            return ;;
        --slot)
            # "all" is for reading and deleting; a send goes into one slot.
            if [ "${befehl[1]:-}" = send ]; then
                COMPREPLY=($(compgen -W "0 1 2" -- "$cur"))
            else
                COMPREPLY=($(compgen -W "0 1 2 all" -- "$cur"))
            fi
            return ;;
        --alert) COMPREPLY=($(compgen -W "normal silent beep" -- "$cur")); return ;;
        --vibration) COMPREPLY=($(compgen -W "on off" -- "$cur")); return ;;
        --type | --volume | --max | --timeout) return ;;
    esac

    case ${#befehl[@]} in
        0) COMPREPLY=($(compgen -W "ports identify logo ringtone ringer backup restore $allgemein" -- "$cur")); return ;;
        1)
            case ${befehl[0]} in
                logo) COMPREPLY=($(compgen -W "send read delete" -- "$cur")); return ;;
                ringtone) COMPREPLY=($(compgen -W "send read delete fit" -- "$cur")); return ;;
                ringer) COMPREPLY=($(compgen -W "show set" -- "$cur")); return ;;
            esac ;;
    esac

    local optionen=$allgemein
    case "${befehl[0]} ${befehl[1]:-}" in
        "logo send") optionen+=" --dither --keep-aspect" ;;
        "ringtone send") optionen+=" --slot --fit" ;;
        "ringtone read" | "ringtone delete") optionen+=" --slot" ;;
        "ringtone fit") optionen="--max --json --quiet --help" ;;
        "ringer set") optionen+=" --type --volume --alert --vibration" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$optionen" -- "$cur"))
    else
        case "${befehl[0]} ${befehl[1]:-}" in
            "logo send" | "logo read" | "ringtone send" | "ringtone read" | "ringtone fit")
                COMPREPLY=($(compgen -f -- "$cur")) ;;
            "backup "* | "restore "*)
                COMPREPLY=($(compgen -d -- "$cur")) ;;
            *) COMPREPLY=($(compgen -W "$optionen" -- "$cur")) ;;
        esac
    fi
}
complete -o filenames -F _zevizizaz_cli zevizizaz-cli
