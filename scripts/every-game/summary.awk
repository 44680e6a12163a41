# The summary of torvanel-cli --batch result lines: the text on the standard output, the tables as
# tab-separated files in a folder.
#
# Variables:
#   large   the values that count as large tiles: "25 50 75 100"
#   out     the folder for distances.tsv, tile-sets.tsv and targets.tsv
#
# A result line holds, tab-separated: six tiles, the target, the states, the number kept, with
# --distinct the number of calculations, the best value, the first solution's steps, with
# --expression its expression. Every column from the steps on holds text, but a solution that is
# a tile alone is written as its value, in the steps as in the expression: so on a line of
# twelve columns the eleventh is the best value when it is a number, whichever option added the
# twelfth, and the tenth is otherwise.
#
# A tile set is its six values in any order; it is shown as its first line writes it.

function estGrandeValeur(valeur) { return (valeur + 0) in grandeValeur }

# The tile set of the current line: its number, in the order of first appearance, and its number
# of large tiles; its key is its values in increasing order. Lines come tile set after tile set,
# so this is worked out once per set.
function jeuDeLaLigne(    valeurs, i, j, v, cle) {
  if (index($0, debutPrecedent) == 1) return
  debutPrecedent = $1 "\t" $2 "\t" $3 "\t" $4 "\t" $5 "\t" $6 "\t"
  for (i = 1; i <= 6; i++) {
    v = $i + 0
    for (j = i; j > 1 && valeurs[j - 1] > v; j--) valeurs[j] = valeurs[j - 1]
    valeurs[j] = v
  }
  cle = valeurs[1]
  for (i = 2; i <= 6; i++) cle = cle " " valeurs[i]
  if (!(cle in numeroDuJeu)) {
    numeroDuJeu[cle] = ++nbJeux
    nomDuJeu[nbJeux] = $1 " " $2 " " $3 " " $4 " " $5 " " $6
    nbGrandes = 0
    for (i = 1; i <= 6; i++) nbGrandes += estGrandeValeur($i)
    grandesDuJeu[nbJeux] = nbGrandes
    jeuxParGrandes[nbGrandes]++
  }
  jeu = numeroDuJeu[cle]
  nbGrandes = grandesDuJeu[jeu]
}

function pourcentage(part, tout) { return tout ? sprintf("%.2f", 100 * part / tout) : "" }

# The columns of the tables: every number of large tiles seen, fewest first, then "all".
function colonnes(    n) {
  nbColonnes = 0
  for (n = 0; n <= 6; n++) {
    if (n in jeuxParGrandes) colonne[++nbColonnes] = n
  }
}

function ligneDistance(titre, tableau, tsv,    c, texte, ligneTsv, valeur, total) {
  texte = sprintf("  %-16s", titre)
  ligneTsv = titre
  total = 0
  for (c = 1; c <= nbColonnes; c++) {
    valeur = tableau[colonne[c]] + 0
    total += valeur
    texte = texte sprintf(" %10d", valeur)
    ligneTsv = ligneTsv "\t" valeur
  }
  print texte sprintf(" %10d", total)
  print ligneTsv "\t" total >tsv
}

function tableDistances(    tsv, c, n, d, entete, texte, ligneTsv, parDistance, parties, exactes) {
  tsv = out "/distances.tsv"
  entete = sprintf("  %-16s", "")
  ligneTsv = "distance of the best answer"
  for (c = 1; c <= nbColonnes; c++) {
    entete = entete sprintf(" %10s", colonne[c] " large")
    ligneTsv = ligneTsv "\t" colonne[c] " large"
  }
  print "Distance of the best answer from the target, by number of large tiles:"
  print entete sprintf(" %10s", "all")
  print ligneTsv "\tall" >tsv
  ligneDistance("tile sets", jeuxParGrandes, tsv)
  ligneDistance("games", partiesParGrandes, tsv)
  for (d = 0; d <= 11; d++) {
    for (n in partiesParGrandes) parDistance[n] = parGrandesEtDistance[n * 12 + d]
    ligneDistance(d == 11 ? "11 or more away" : d " away", parDistance, tsv)
  }
  texte = sprintf("  %-16s", "share exact")
  ligneTsv = "share exact (%)"
  for (c = 1; c <= nbColonnes; c++) {
    n = colonne[c]
    texte = texte sprintf(" %9s%%", pourcentage(parGrandesEtDistance[n * 12], partiesParGrandes[n]))
    ligneTsv = ligneTsv "\t" pourcentage(parGrandesEtDistance[n * 12], partiesParGrandes[n])
    exactes += parGrandesEtDistance[n * 12]
    parties += partiesParGrandes[n]
  }
  print texte sprintf(" %9s%%", pourcentage(exactes, parties))
  print ligneTsv "\t" pourcentage(exactes, parties) >tsv
  close(tsv)
}

# Per tile set: how many of its targets it reaches and how far it stays from them.
function tableJeux(    tsv, i, moyenne, pire, nbToutes, toutesParGrandes, c, texte) {
  tsv = out "/tile-sets.tsv"
  print "tile set\tlarge tiles\ttargets\treached exactly\tmean distance\tlargest distance" >tsv
  pire = 0
  for (i = 1; i <= nbJeux; i++) {
    moyenne = distanceDuJeu[i] / partiesDuJeu[i]
    if (i == 1 || moyenne > moyennePire) {
      pire = i
      moyennePire = moyenne
    }
    if (exactesDuJeu[i] == partiesDuJeu[i]) {
      nbToutes++
      toutesParGrandes[grandesDuJeu[i]]++
    }
    printf "%s\t%d\t%d\t%d\t%.2f\t%.0f\n", nomDuJeu[i], grandesDuJeu[i], partiesDuJeu[i],
      exactesDuJeu[i], moyenne, plusLoinDuJeu[i] >tsv
  }
  close(tsv)
  printf "Tile sets that reach every one of their targets (%s): %d of %d (%s%%)\n",
    cibleMin == cibleMax ? cibleMin : cibleMin " to " cibleMax, nbToutes, nbJeux,
    pourcentage(nbToutes, nbJeux)
  texte = "  by number of large tiles:"
  for (c = 1; c <= nbColonnes; c++) {
    texte = texte sprintf(" %d: %d of %d;", colonne[c], toutesParGrandes[colonne[c]],
                          jeuxParGrandes[colonne[c]])
  }
  print substr(texte, 1, length(texte) - 1)
  printf "Furthest overall: %s: mean distance %.2f, at most %.0f, %d of %d targets exact\n",
    nomDuJeu[pire], moyennePire, plusLoinDuJeu[pire], exactesDuJeu[pire], partiesDuJeu[pire]
}

# Per target, hardest first: how many tile sets reach it, in all and by number of large tiles.
function tableCibles(    tsv, tri, cible, c, n, ligne, parties, exactes, champs) {
  tsv = out "/targets.tsv"
  ligne = "target\ttile sets that reach it exactly\ttile sets\tshare exact (%)"
  for (c = 1; c <= nbColonnes; c++) ligne = ligne "\tshare exact with " colonne[c] " large (%)"
  print ligne >tsv
  close(tsv)
  # Sorted on the unrounded share, which leads each line and is then cut off.
  tri = "sort -t '\t' -k1,1g -k2,2n | cut -f 2- >>'" tsv "'"
  for (cible in ciblesVues) {
    parties = exactes = 0
    ligne = ""
    for (c = 1; c <= nbColonnes; c++) {
      n = colonne[c]
      ligne = ligne "\t" pourcentage(exactesParCible[cible * 8 + n], partiesParCible[cible * 8 + n])
      parties += partiesParCible[cible * 8 + n]
      exactes += exactesParCible[cible * 8 + n]
    }
    printf "%.17g\t%s\t%d\t%d\t%s%s\n", exactes / parties, cible, exactes, parties,
      pourcentage(exactes, parties), ligne | tri
  }
  close(tri)
  print "Targets by the number of tile sets that reach them exactly, hardest first:"
  printf "  %8s %10s %10s %8s\n", "target", "tile sets", "of", "share"
  getline ligne <tsv
  while ((getline ligne <tsv) > 0) {
    split(ligne, champs, "\t")
    printf "  %8s %10s %10s %7s%%\n", champs[1], champs[2], champs[3], champs[4]
  }
  close(tsv)
}

BEGIN {
  FS = "\t"
  debutPrecedent = "\n"  # begins no line
  split(large, mots, /[ ,]+/)
  for (i in mots) {
    if (mots[i] != "") grandeValeur[mots[i] + 0] = 1
  }
}

NF < 11 || NF > 13 {
  printf "every-game.sh: line %d: not a result line of torvanel-cli --batch\n", NR >"/dev/stderr"
  lignesEnErreur++
  next
}

{
  jeuDeLaLigne()
  meilleure = (NF == 13 || (NF == 12 && $11 ~ /^-?[0-9]+$/)) ? $11 : $10
  cible = $7 + 0
  distance = meilleure - cible
  if (distance < 0) distance = -distance
  partiesParGrandes[nbGrandes]++
  parGrandesEtDistance[nbGrandes * 12 + (distance > 10 ? 11 : distance)]++
  if (!(cible in ciblesVues)) {
    ciblesVues[cible]
    if (!nbParties || cible < cibleMin) cibleMin = cible
    if (!nbParties || cible > cibleMax) cibleMax = cible
  }
  nbParties++
  partiesParCible[cible * 8 + nbGrandes]++
  partiesDuJeu[jeu]++
  distanceDuJeu[jeu] += distance
  if (distance > plusLoinDuJeu[jeu]) plusLoinDuJeu[jeu] = distance
  if (distance == 0) {
    exactesParCible[cible * 8 + nbGrandes]++
    exactesDuJeu[jeu]++
  }
}

END {
  if (!nbParties) {
    print "every-game.sh: no result line to summarise" >"/dev/stderr"
    exit 1
  }
  colonnes()
  printf "%d games: %d tile sets, targets %s; large tiles: %s\n\n", nbParties, nbJeux,
    cibleMin == cibleMax ? cibleMin : cibleMin " to " cibleMax, large
  tableDistances()
  print ""
  tableJeux()
  print ""
  tableCibles()
  exit(lignesEnErreur > 0)
}
