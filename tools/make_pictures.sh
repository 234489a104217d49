#!/bin/sh
# Draws the program's pictures into resources/ with ImageMagick.
#
# Key icons are black glyphs on pure white without grey edges: the program
# drops the white pixels when it loads them, so grey fringes would show as a
# halo on the key face. The other pictures keep their colours.
set -eu

out=${1:-$(dirname "$0")/../resources}
fonts=/usr/share/fonts/truetype/dejavu
serif_italic=$fonts/DejaVuSerif-Italic.ttf
serif=$fonts/DejaVuSerif.ttf
sans_bold=$fonts/DejaVuSans-Bold.ttf
sans=$fonts/DejaVuSans.ttf
mkdir -p "$out"

# Reproducible files: no time stamps, no comments. Goes right before the output name.
clean="-strip -define png:exclude-chunks=date,time"

# Reducing the colours shifts pure white a little; the program drops pure
# white only, so it is put back.
keep_white="-fuzz 2% -fill white -opaque white"

# Key icons are kept at four times the size they show at and cut to pure black
# and white: the program scales them to the screen's pixels, so that they stay
# sharp on a scaled screen too. The cut leans to black, which keeps thin
# strokes at the usual scale.
bilevel() { # output
    echo "-threshold 70% -type bilevel $clean PNG8:$out/$1"
}

glyph() { # file font size width height x y text
    # shellcheck disable=SC2046
    convert -size "$(($4 * 4))x$(($5 * 4))" xc:white -fill black -font "$2" -pointsize "$3" \
        -annotate "+$6+$7" "$8" $(bilevel "$1")
}

glyph n_icon.png "$serif_italic" 40 8 10 0 30 n
glyph y_icon.png "$serif_italic" 40 8 11 0 30 y
glyph x_icon.png "$serif_italic" 40 8 10 0 30 x
glyph 3_icon.png "$serif" 38 7 10 1 35 3
glyph 2_icon.png "$serif" 38 7 10 1 35 2

# The small letter pi, 11 x 10, drawn as it is written: a bar that starts with
# a hook, a left stem that bends to the left and a right stem that turns out
# at its foot. A font's pi at this size may read as a capital.
# shellcheck disable=SC2046
convert -size 44x40 xc:white -fill none -stroke black -strokewidth 3 \
    -draw "stroke-linecap round path 'M 3,14 C 5,9 9,8 14,8 L 41,7'" \
    -draw "stroke-linecap round path 'M 16,9 C 16,21 13,30 8,36'" \
    -draw "stroke-linecap round path 'M 31,8 L 30,30 C 30,35 33,37 38,34'" \
    $(bilevel pi_icon.png)

# Root signs, 26 x 16: the short tick, the down and up strokes of the radical
# and the bar over the radicand x; the index (3 or y) sits in the notch.
radical() { # file extra-draw-arguments...
    file=$1
    shift
    # shellcheck disable=SC2046
    convert -size 104x64 xc:white -stroke black -strokewidth 4 \
        -draw "line 4,38 12,34" -draw "line 12,34 28,58" -strokewidth 5 -draw "line 28,58 44,4" \
        -strokewidth 4 -draw "line 44,4 102,4" \
        -stroke none -fill black -font "$serif_italic" -pointsize 42 -annotate +56+50 x \
        "$@" $(bilevel "$file")
}
radical square_root_icon.png
radical cube_root_icon.png -font "$sans" -pointsize 30 -annotate +4+28 3
radical yth_root_icon.png -font "$serif_italic" -pointsize 30 -annotate +2+24 y

# Maker's logo, 150 x 93: five tally marks struck through on a teal disc, the
# maker's name beneath.
convert -size 150x93 xc:white \
    -fill '#1f6f78' -draw "circle 75,33 75,3" \
    -stroke white -strokewidth 4 -draw "line 58,18 58,48" -draw "line 68,18 68,48" \
    -draw "line 78,18 78,48" -draw "line 88,18 88,48" -draw "line 50,44 96,22" \
    -stroke none -fill '#1f3f46' -font "$sans_bold" -pointsize 13 -gravity north -annotate +0+68 'FENNWICK' \
    -fill '#5d7a80' -font "$sans" -pointsize 8 -annotate +0+83 'S O F T W A R E' \
    -colors 32 $keep_white $clean "PNG8:$out/logo2011_150px.png"

# Donate button, 62 x 31: a rounded amber button with a dark caption.
convert -size 62x31 xc:white \
    -fill '#f3b33d' -stroke '#b9801d' -strokewidth 1 -draw "roundrectangle 1,3 60,27 11,11" \
    -stroke none -fill '#fbd483' -draw "roundrectangle 4,5 57,12 6,4" \
    -fill '#17325c' -font "$sans_bold" -pointsize 10 -gravity center -annotate +0+1 'Donate' \
    -colors 32 $keep_white -strip "GIF:$out/PayPal_Donate.gif"

# Application icon, 48 x 48: a slate calculator with a green display and keys
# marked by tallies.
convert -size 48x48 xc:none \
    -fill '#34495e' -draw "roundrectangle 4,1 43,46 6,6" \
    -fill '#c9e6b4' -draw "rectangle 9,6 38,15" \
    -stroke '#2c3e2a' -strokewidth 1 -draw "line 30,8 30,13" -draw "line 33,8 33,13" -draw "line 36,8 36,13" \
    -stroke none -fill '#ecf0f1' \
    -draw "rectangle 9,20 16,26" -draw "rectangle 20,20 27,26" -draw "rectangle 31,20 38,26" \
    -draw "rectangle 9,30 16,36" -draw "rectangle 20,30 27,36" \
    -draw "rectangle 9,39 16,42" -draw "rectangle 20,39 27,42" \
    -fill '#e67e22' -draw "rectangle 31,30 38,42" \
    $clean "PNG32:$out/Tallymoor_48x48_icon.png"

# Preferences toolbar, 32 x 32 each: an icon on white and its mask (black
# where the icon shows, white where the button shows through), numbered as the
# toolbar asks for them. Drawn four times larger on a transparent canvas and
# shrunk; the mask is the icon's coverage, so the edges stay smooth.
toolbar() { # icon-number mask-number draw-arguments...
    icon=$1
    mask=$2
    shift 2
    tmp=$(mktemp --suffix=.png)
    convert -size 128x128 xc:none "$@" -filter box -resize 32x32 "PNG32:$tmp"
    convert "$tmp" -background white -alpha remove -alpha off $clean "PNG24:$out/Toolbar$icon.png"
    convert "$tmp" -alpha extract -negate -type grayscale $clean "PNG8:$out/Toolbar$mask.png"
    rm -f "$tmp"
}

# General: three slider tracks with their knobs.
toolbar 1211 1213 \
    -fill '#5d6d7e' -draw "roundrectangle 12,22 116,34 6,6" -draw "roundrectangle 12,58 116,70 6,6" \
    -draw "roundrectangle 12,94 116,106 6,6" \
    -fill '#2e86c1' -stroke '#1b4f72' -strokewidth 4 \
    -draw "circle 40,28 40,44" -draw "circle 88,64 88,80" -draw "circle 58,100 58,116"

# Sound: a speaker with two sound waves.
toolbar 1207 1209 \
    -fill '#34495e' -draw "polygon 6,46 30,46 62,14 62,114 30,82 6,82" \
    -fill none -stroke '#e67e22' -strokewidth 8 \
    -draw "ellipse 62,64 24,24 -50,50" -draw "ellipse 62,64 46,46 -50,50"

# Constants: a card with pi on it.
toolbar 1200 1202 \
    -fill '#f7dc6f' -stroke '#9a7d0a' -strokewidth 5 -draw "roundrectangle 8,8 120,120 16,16" \
    -stroke none -fill '#1f3f46' -font "$serif_italic" -pointsize 110 -gravity center -annotate +0+4 'π'

# Network: a globe with meridians and parallels.
toolbar 1215 1216 \
    -fill '#5dade2' -stroke '#1a5276' -strokewidth 6 -draw "circle 64,64 64,6" \
    -fill none -strokewidth 5 -draw "ellipse 64,64 24,58 0,360" -draw "line 64,6 64,122" \
    -draw "line 6,64 122,64" -draw "line 16,36 112,36" -draw "line 16,92 112,92"
