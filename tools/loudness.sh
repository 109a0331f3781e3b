# shellcheck shell=bash
# write_at_loudness INPUT OUTPUT DB: writes 16-bit sound whose loudest 50 ms have that level, or less where the peaks
# would pass -1 dB.
write_at_loudness() {
  local gain
  gain=$(sox "$1" -n pad 0 0.3 stats -w 0.05 2>&1 | awk -v wanted="$3" '
    /^Pk lev dB/ { headroom = -1 - $4 }
    /^RMS Pk dB/ { gain = wanted - $4 }
    END { print gain < headroom ? gain : headroom }')
  sox -R -V1 "$1" -e signed -b 16 "$2" gain "$gain"
}
