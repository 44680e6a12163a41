# The share of tile sets that reach each target exactly, one curve per number of large tiles,
# drawn from the summary's targets.tsv in the current folder, on the standard output.
#
# Variables (gnuplot -e): grandes, the numbers of large tiles its columns 5 on stand for
# ("0 1 2 3 4"); jeux, the number of tile sets with each, then in all ("3003 5005 ... 13243");
# format, svg or png.
#
# The table is read from the current folder so that no folder name, whatever its quotes or
# spaces, is ever pasted into a command here.

if (format eq "svg") {
  set terminal svg size 1000,600 dynamic font "sans,11" background "white"
} else {
  set terminal pngcairo size 1000,600 font "sans,11" background "white"
}
set datafile separator "\t"
# The table lists the hardest targets first; the lines need them in order.
parCible = "< tail -n +2 targets.tsv | sort -n"
# Before the axes' ranges, which it would apply.
stats parCible using 1 nooutput
premiere = STATS_min
derniere = STATS_max
nbCibles = STATS_records
# The lowest share drawn, for the vertical range: a range from a share to itself is empty.
bas = 100
do for [i = 0:words(grandes)] {
  stats parCible using (column(4 + i)) nooutput
  bas = (STATS_min < bas) ? STATS_min : bas
}
bas = floor(bas / 10.0) * 10
set yrange [(bas < 100 ? bas : 90):100]

# Up to 150 targets, each is drawn and joined to the next; beyond, each is a faint dot and a line
# joins the means of about 45 groups of consecutive targets, each mean drawn at the middle of
# the targets its group holds (the last group may hold fewer).
peu = nbCibles <= 150
largeur = peu ? 1 : ceil((derniere - premiere + 1) / 45.0)
debutGroupe(cible) = premiere + largeur * floor((cible - premiere) / largeur)
finGroupe(cible) = (debutGroupe(cible) + largeur - 1 < derniere) ? \
  debutGroupe(cible) + largeur - 1 : derniere
groupe(cible) = (debutGroupe(cible) + finGroupe(cible)) / 2.0

set title "Share of tile sets that reach each target exactly, by number of large tiles\n" . \
  (peu ? "{/*0.85 one point per target}" : \
         "{/*0.85 dots: each target; lines: the mean over " . largeur . " consecutive targets}") \
  enhanced
set xlabel "target"
set ylabel "tile sets that reach the target exactly (%)"
# One target: a range around it, and its value as the only tick.
if (premiere == derniere) {
  set xrange [premiere - 1:premiere + 1]
  set xtics (sprintf("%d", premiere) premiere)
} else {
  set xrange [premiere:derniere]
}
set grid
# Beside the axes, never over a point: the shares may be anywhere.
set key outside right top vertical box title "large tiles"
couleurs = "#d55e00 #0072b2 #009e73 #e69f00 #cc79a7 #56b4e9 #000000"
couleur(i) = word(couleurs, (i - 1) % words(couleurs) + 1)
# The same colour, mostly transparent.
pale(i) = "#c0" . couleur(i)[2:7]
titre(i) = sprintf("%s (%s tile sets)", word(grandes, i), word(jeux, i))
titreTout = sprintf("all (%s tile sets)", word(jeux, words(jeux)))

if (peu) {
  plot for [i = 1:words(grandes)] parCible using 1:(column(4 + i)) with linespoints \
         pt 7 ps 0.8 lw 2 lc rgb couleur(i) title titre(i), \
       parCible using 1:4 with linespoints pt 6 ps 0.8 lw 1.5 lc "black" title titreTout
} else {
  plot for [i = 1:words(grandes)] parCible using 1:(column(4 + i)) with points pt 7 ps 0.35 \
         lc rgb pale(i) notitle, \
       for [i = 1:words(grandes)] parCible using (groupe($1)):(column(4 + i)) smooth unique \
         with lines lw 2.5 lc rgb couleur(i) title titre(i), \
       parCible using (groupe($1)):4 smooth unique with lines lw 2.5 lc "black" dt 2 \
         title titreTout
}
