#!/usr/bin/env bash
# One end-to-end case against the real program: e2e.sh CASE DRMOL DATA-DIR ZAVRI-OKNO
# Needs an X display (DISPLAY), xdotool and ImageMagick's import.
#
# A busy machine may start the program slowly, so no case acts before the program
# listens (pripraven) and none judges an effect before it has had time to come (cekej).
set -euo pipefail

pripad=$1
drmol=$(realpath "$2") data=$(realpath "$3") zavri=$(realpath "$4")
limit=${E2E_LIMIT:-30}  # seconds that any one wait may take
slozka=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$slozka"' EXIT
cp -r "$data" "$slozka/data"

selhani() { echo "FAIL [$pripad]: $*" >&2; exit 1; }

# Runs the check until it holds; when the limit runs out, fails with the description.
cekej() {  # [-t seconds] description check...
    local mez=$limit
    [ "$1" = -t ] && { mez=$2; shift 2; }
    local popis=$1 konec=$((SECONDS + mez))
    shift
    until "$@"; do
        ((SECONDS < konec)) || selhani "$popis after $mez s"
        sleep 0.05
    done
}

# The screens redraw only when an event arrives: a check of the screen moves the
# pointer by a pixel, back and forth, so that what it looks for gets drawn. Only
# once the window is up: while the program installs its mouse driver, pointer
# motion now and then makes the installation fail on a busy machine.
krok=1
po_pohybu() {  # check...
    xdotool mousemove_relative -- "$krok" 0
    krok=$((-krok))
    "$@"
}

# The colour of a pixel, #RRGGBB, on the screen or in a picture.
barva() { import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'; }
barva_obrazku() { convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'; }

spust() {
    # Away from everything the first screen answers to, so that no hover comes
    # before a case asks for one.
    xdotool mousemove --sync 10 300
    (cd "$slozka" && exec "$drmol") &
    pid=$!
}

najdi_okno() { w=$(xdotool search --onlyvisible --name '^Drmol 4\.0\.1$' 2>/dev/null | head -n 1) && [ -n "$w" ]; }

# The menu is drawn: the table's frame shows at the right edge, which holds nothing
# of the table until the first redraw.
vykresleno() { [ "$(barva 630 240)" = "$ramecek" ]; }

# Waits until the program listens: its window is up and its first screen drawn,
# which comes only after the queue has taken an event. Sets w, the window.
pripraven() {
    ramecek=$(barva_obrazku "$slozka/data/background.bmp" 630 240)
    cekej "the window did not appear" najdi_okno
    cekej "not ready" po_pohybu vykresleno
}

skoncil() { ! kill -0 "$pid" 2>/dev/null; }

# Waits for the program to end and checks its exit code.
konci_s() {  # exit code [seconds]
    local ocekavany=$1 kod=0
    cekej -t "${2:-$limit}" "still running, expected exit code $ocekavany" skoncil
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

escape() {
    xdotool windowfocus --sync "$w"
    xdotool key Escape
}

# Number of pure green (0,255,0) pixels in a screen rectangle WxH+X+Y.
zelenych() { import -window root -crop "$1" +repage -depth 8 txt:- | grep -c '#00FF00' || true; }
# The menu's label under the deck at x = 160 or 480 is green.
zeleny() {
    local x=60
    [ "$1" = 480 ] && x=380
    [ "$(zelenych "200x20+$x+398")" -gt 0 ]
}

# The cut dialog shows the deck picture at the left, from x = 90, centred on y = 240.
je_snimani() {
    if [ -z "${balicek:-}" ]; then
        local h
        h=$(identify -format %h "$slozka/data/balicek.bmp")
        balicek=$(barva_obrazku "$slozka/data/balicek.bmp" 60 $((240 - (480 - h) / 2)))
    fi
    [ "$(barva 150 240)" = "$balicek" ]
}

nastart_s_chybou() {  # the message, then the files to remove
    local zprava=$1
    shift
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
    spust; pripraven
    escape
    konci_s 0; bez_chyby ;;
zavreni)
    spust; pripraven
    "$zavri" "$w"
    konci_s 0; bez_chyby ;;
jine-klavesy)
    spust; pripraven
    xdotool windowfocus --sync "$w"
    xdotool key a Return space F1
    # The queue keeps its order: once a later hover shows, the keys have been handled.
    xdotool mousemove --sync 160 150
    cekej "the menu did not answer after the keys" po_pohybu zeleny 160
    skoncil && selhani "the program ended"
    escape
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
    spust; pripraven
    [ "$(zelenych 200x20+60+398)" -eq 0 ] || selhani "a label is green before any hover"
    xdotool mousemove --sync 160 150
    cekej "'Hra tří hráčů' did not turn green" po_pohybu zeleny 160
    zeleny 480 && selhani "'Hra čtyř hráčů' green too"
    xdotool mousemove --sync 480 150
    cekej "'Hra čtyř hráčů' did not turn green" po_pohybu zeleny 480
    zeleny 160 && selhani "'Hra tří hráčů' still green"
    escape
    konci_s 0; bez_chyby ;;
menu-tri | menu-ctyri)
    spust; pripraven
    x=160; [ "$pripad" = menu-ctyri ] && x=480
    xdotool mousemove --sync "$x" 150 click 1
    cekej "the cut dialog did not follow the choice" po_pohybu je_snimani
    escape
    konci_s 0; bez_chyby ;;
menu-prave-tlacitko)
    spust; pripraven
    xdotool mousemove --sync 480 150 click 3  # Allegro's button 2
    # A hover that comes after the click shows only if the menu is still there.
    xdotool mousemove --sync 160 150
    cekej "the right button chose" po_pohybu zeleny 160
    xdotool mousemove --sync 480 150 click 1
    cekej "the left button did not choose" po_pohybu je_snimani
    escape
    konci_s 0; bez_chyby ;;
opice)
    # Random clicks all over the window, more of them where the screens put
    # their buttons and the hand: whatever the game does, it must never
    # fail, and it may end only through "Ukončit".
    spust; pripraven
    mista=("568 445" "426 345" "213 345" "320 380" "200 380" "440 380" "160 150" "480 150")
    RANDOM=${SEED:-4242}
    for i in $(seq 250); do
        skoncil && break
        if ((RANDOM % 2)); then m=${mista[RANDOM % ${#mista[@]}]}; else m="$((RANDOM % 640)) $((RANDOM % 480))"; fi
        xdotool mousemove $m click 1 2>/dev/null || true
        sleep 0.02  # pacing, like a quick player; no verdict rests on it
    done
    skoncil || xdotool key Escape
    # Clicks made during the pauses are still queued and play out first.
    konci_s 0 90; bez_chyby ;;
*) selhani "unknown case" ;;
esac
echo "ok [$pripad]"
