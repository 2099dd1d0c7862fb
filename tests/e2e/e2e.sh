#!/usr/bin/env bash
# One end-to-end case against the real program: e2e.sh CASE DRMOL DATA-DIR ZAVRI-OKNO
# Needs an X display (DISPLAY), xdotool and ImageMagick's import.
set -euo pipefail

pripad=$1
drmol=$(realpath "$2") data=$(realpath "$3") zavri=$(realpath "$4")
slozka=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$slozka"' EXIT
cp -r "$data" "$slozka/data"

selhani() { echo "FAIL [$pripad]: $*" >&2; exit 1; }

spust() { (cd "$slozka" && exec "$drmol") & pid=$!; }

okno() {
    timeout 20 xdotool search --sync --onlyvisible --name '^Drmol 4\.0\.1$' | head -n 1 ||
        selhani "the window did not appear"
}

# Waits for the program to end and checks its exit code.
konci_s() {
    local ocekavany=$1 kod=0 i
    for i in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && selhani "still running, expected exit code $ocekavany"
    wait "$pid" || kod=$?
    pid=
    [ "$kod" -eq "$ocekavany" ] || selhani "exit code $kod, expected $ocekavany"
}

bez_chyby() { [ ! -e "$slozka/chyba.txt" ] || selhani "chyba.txt written: $(cat "$slozka/chyba.txt")"; }

s_chybou() {
    [ -e "$slozka/chyba.txt" ] || selhani "no chyba.txt"
    [ "$(cat "$slozka/chyba.txt"; echo x)" = "$1"x ] ||
        selhani "chyba.txt holds '$(cat "$slozka/chyba.txt")', expected '$1'"
}

bezi() { sleep 0.5; kill -0 "$pid" 2>/dev/null || selhani "the program ended"; }

escape() {
    xdotool windowfocus --sync "$1"
    xdotool key Escape
}

# Number of pure green (0,255,0) pixels in a screen rectangle WxH+X+Y.
zelenych() { import -window root -crop "$1" +repage -depth 8 txt:- | grep -c '#00FF00' || true; }

# The cut dialog shows the deck picture at the left, from x = 90.
je_snimani() {
    local okno obrazek
    okno=$(import -window root -crop 1x1+150+240 +repage -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}')
    obrazek=$(convert "$slozka/data/balicek.bmp" -crop "1x1+60+$((240 - (480 - $(identify -format %h "$slozka/data/balicek.bmp")) / 2))" +repage -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}')
    [ "$okno" = "$obrazek" ]
}

nastart_s_chybou() {  # files to remove, then the message
    local zprava=$1; shift
    for f in "$@"; do rm -f "$slozka/data/$f"; done
    spust
    konci_s 255
    s_chybou "$zprava"
}

grafika='Nepodarilo se inicializovat graficke rozhrani! (Funkce Konstruktor-KaretniHra)'
rub='Chyba pri nacitani rubu nebo pozadi! (Funkce Konstruktor-HerniTextury)'
karta='Chyba pri nacitani obrazku karty! (Funkce Konstruktor-HerniTextury)'
pismo='Chyba pri vytvareni dynmickych promennych! (Funkce Konstruktor-KaretniHra)'
menu='Chyba pri inicializaci menu! (Funkce VyberPoctuHracu-VyberPoctuHracu)'

case $pripad in
escape)
    spust; w=$(okno)
    xdotool mousemove --sync 300 300
    escape "$w"
    konci_s 0; bez_chyby ;;
zavreni)
    spust; w=$(okno)
    "$zavri" "$w"
    konci_s 0; bez_chyby ;;
jine-klavesy)
    spust; w=$(okno)
    xdotool windowfocus --sync "$w"
    xdotool key a Return space F1
    bezi
    escape "$w"
    konci_s 0; bez_chyby ;;
chybi-ikona) nastart_s_chybou "$grafika" ikona.bmp ;;
chybi-rub) nastart_s_chybou "$rub" rub.bmp ;;
chybi-pozadi) nastart_s_chybou "$rub" background.bmp ;;
chybi-karta) nastart_s_chybou "$karta" 17.bmp ;;
chybi-pismo) nastart_s_chybou "$pismo" DejaVuSansCondensed.ttf ;;
chybi-karta-a-pismo) nastart_s_chybou "$karta" 9.bmp DejaVuSansCondensed.ttf ;;
poskozena-karta)
    echo 'not a picture' > "$slozka/data/3.bmp"
    nastart_s_chybou "$karta" ;;
chybi-balicek) nastart_s_chybou "$menu" balicek.bmp ;;
menu-zvyrazneni)
    spust; w=$(okno)
    xdotool mousemove --sync 10 10; sleep 0.3
    [ "$(zelenych 200x20+60+398)" -eq 0 ] || selhani "a label is green before any hover"
    xdotool mousemove --sync 160 150; sleep 0.3
    xdotool mousemove --sync 161 150; sleep 0.3  # the highlight shows at the next redraw
    [ "$(zelenych 200x20+60+398)" -gt 0 ] || selhani "'Hra tří hráčů' did not turn green"
    [ "$(zelenych 200x20+380+398)" -eq 0 ] || selhani "'Hra čtyř hráčů' green too"
    xdotool mousemove --sync 480 150; sleep 0.3
    xdotool mousemove --sync 481 150; sleep 0.3
    [ "$(zelenych 200x20+380+398)" -gt 0 ] || selhani "'Hra čtyř hráčů' did not turn green"
    [ "$(zelenych 200x20+60+398)" -eq 0 ] || selhani "'Hra tří hráčů' still green"
    escape "$w"
    konci_s 0; bez_chyby ;;
menu-tri | menu-ctyri)
    spust; w=$(okno)
    x=160; [ "$pripad" = menu-ctyri ] && x=480
    xdotool mousemove --sync "$x" 150 click 1
    xdotool mousemove --sync 300 300; sleep 0.5
    je_snimani || selhani "the cut dialog did not follow the choice"
    escape "$w"
    konci_s 0; bez_chyby ;;
menu-prave-tlacitko)
    spust; w=$(okno)
    xdotool mousemove --sync 480 150 click 3  # Allegro's button 2
    xdotool mousemove --sync 481 150; sleep 0.5
    je_snimani && selhani "the right button chose"
    xdotool click 1
    xdotool mousemove --sync 300 300; sleep 0.5
    je_snimani || selhani "the left button did not choose"
    escape "$w"
    konci_s 0; bez_chyby ;;
opice)
    # Random clicks all over the window, more of them where the screens put
    # their buttons and the hand: whatever the game does, it must never
    # fail, and it may end only through "Ukončit".
    spust; okno > /dev/null
    mista=("568 445" "426 345" "213 345" "320 380" "200 380" "440 380" "160 150" "480 150")
    RANDOM=${SEED:-4242}
    for i in $(seq 250); do
        kill -0 "$pid" 2>/dev/null || break
        if ((RANDOM % 2)); then m=${mista[RANDOM % ${#mista[@]}]}; else m="$((RANDOM % 640)) $((RANDOM % 480))"; fi
        xdotool mousemove $m click 1 2>/dev/null || true
        sleep 0.02
    done
    if kill -0 "$pid" 2>/dev/null; then
        xdotool key Escape
    fi
    konci_s 0; bez_chyby ;;
*) selhani "unknown case" ;;
esac
echo "ok [$pripad]"
