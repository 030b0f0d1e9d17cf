# fish completion for zevizizaz-cli: its commands, their options and files.
set -l befehle ports identify logo ringtone ringer backup restore
complete -c zevizizaz-cli -f -n "not __fish_seen_subcommand_from $befehle" -a "$befehle"
complete -c zevizizaz-cli -f -n "__fish_seen_subcommand_from logo; and not __fish_seen_subcommand_from send read delete" -a "send read delete"
complete -c zevizizaz-cli -f -n "__fish_seen_subcommand_from ringtone; and not __fish_seen_subcommand_from send read delete fit" -a "send read delete fit"
complete -c zevizizaz-cli -f -n "__fish_seen_subcommand_from ringer; and not __fish_seen_subcommand_from show set" -a "show set"
complete -c zevizizaz-cli -F -n "__fish_seen_subcommand_from send read fit"
complete -c zevizizaz-cli -x -n "__fish_seen_subcommand_from backup restore" -a "(__fish_complete_directories)"
# COM names and serial devices only: a virtual console is never a phone's port.
function __zevizizaz_cli_ports
    printf '%s\n' COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8
    for geraet in /dev/ttyS* /dev/ttyUSB* /dev/ttyACM* /dev/serial/by-id/*
        echo $geraet
    end
end
complete -c zevizizaz-cli -l port -x -a "(__zevizizaz_cli_ports)" -d "Port des Telefons"
complete -c zevizizaz-cli -l all-ports -d "alle Ports"
complete -c zevizizaz-cli -l json -d "Ergebnis als JSON"
complete -c zevizizaz-cli -l quiet -d "keine Ausgabe bei Erfolg"
# "all" is for reading and deleting; a send goes into one slot.
complete -c zevizizaz-cli -l slot -x -n "__fish_seen_subcommand_from send" -a "0 1 2" -d "Klingeltonspeicher"
complete -c zevizizaz-cli -l slot -x -n "not __fish_seen_subcommand_from send" -a "0 1 2 all" -d "Klingeltonspeicher"
complete -c zevizizaz-cli -l wait -d "auf ein Telefon warten"
complete -c zevizizaz-cli -l timeout -x -d "den Befehl nach so vielen Sekunden beenden"
complete -c zevizizaz-cli -l fit -d "zu große Klingeltöne gekürzt senden"
complete -c zevizizaz-cli -l max -x -d "höchstens so viele Bytes"
complete -c zevizizaz-cli -l dither -d "Fehlerstreuung"
complete -c zevizizaz-cli -l keep-aspect -d "Seitenverhältnis beibehalten"
complete -c zevizizaz-cli -l type -x -d "Klingeltyp"
complete -c zevizizaz-cli -l volume -x -d "Lautstärke"
complete -c zevizizaz-cli -l alert -x -a "normal silent beep" -d "Alarmart"
complete -c zevizizaz-cli -l vibration -x -a "on off" -d "Vibrationsalarm"
complete -c zevizizaz-cli -l help -d "Hilfe"
complete -c zevizizaz-cli -l version -d "Versionsnummer"
