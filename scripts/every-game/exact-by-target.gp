# The share of tile sets that reach each target exactly, one curve per number of large tiles,
# drawn from the summary's targets.tsv on the standard output.
#
# Variables (gnuplot -e): donnees, the table; grandes, the numbers of large tiles its columns 5
# on stand for ("0 1 2 3 4"); jeux, the number of tile sets with each, then in all ("3003 5005 ...
# 13243"); format, svg or png.

if (format eq "svg") {
  set terminal svg size 1000,600 dynamic font "sans,11" background "white"
} else {
  set terminal pngcairo size 1000,600 font "sans,11" background "white"
}
set datafile separator "\t"
# The table lists the hardest targets first; the lines need them in order.
parCible = "< tail -n +2 '" . donnees . "' | sort -n"
# Before the axes' ranges, which it would apply.
stats parCible using 1 nooutput
largeur = ceil((STATS_max - STATS_min + 1) / 45.0)
set title "Share of tile sets that reach each target exactly, by number of large tiles\n" . \
  "{/*0.85 dots: each target; lines: the mean over " . largeur . " consecutive targets}" enhanced
set xlabel "target"
set ylabel "tile sets that reach the target exactly (%)"
set xrange [*:*] noextend
set yrange [*:100]
set grid
set key bottom left box opaque title "large tiles"
couleurs = "#d55e00 #0072b2 #009e73 #e69f00 #cc79a7 #56b4e9 #000000"
couleur(i) = word(couleurs, (i - 1) % words(couleurs) + 1)
# The same colour, mostly transparent.
pale(i) = "#c0" . couleur(i)[2:7]


# Every target as a faint point; through them, a line joining the means of groups of
# consecutive targets (about 45 groups over the range).
groupe(cible) = STATS_min + largeur * floor((cible - STATS_min) / largeur) + (largeur - 1) / 2.0
plot for [i = 1:words(grandes)] parCible using 1:(column(4 + i)) with points pt 7 ps 0.35 \
       lc rgb pale(i) notitle, \
     for [i = 1:words(grandes)] parCible using (groupe($1)):(column(4 + i)) smooth unique \
       with lines lw 2.5 lc rgb couleur(i) \
       title sprintf("%s (%s tile sets)", word(grandes, i), word(jeux, i)), \
     parCible using (groupe($1)):4 smooth unique with lines lw 2.5 lc "black" dt 2 \
       title sprintf("all (%s tile sets)", word(jeux, words(jeux)))
