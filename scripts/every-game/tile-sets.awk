# The distinct tile sets of a pool, each with every target in turn: one game a line, six tiles and
# the target. Run with awk -f and no input.
#
# Variables:
#   pool     the pool as values with their counts: "1-10x2 25 50 75 100" is two of each of 1 to
#            10 and one each of 25, 50, 75 and 100 (words VALUE, FROM-TO, either with xCOUNT)
#   large    the values that count as large tiles: "25 50 75 100"
#   first, last   the targets
#   sets     keep the first so many of the chosen tile sets
#   every    choose one tile set in so many: the 1st, then the (every+1)th, ...
#   count    1: print only the number of tile sets kept
#
# The order is what the batch's one pass per tile set relies on, and what samples of the standard
# pool have always been: the sets by number of large tiles (none first), then by their large
# tiles taken largest first, then by their small ones taken smallest first; each value as many
# times as the pool allows before fewer times. A set is written its large tiles first, largest
# first, then its small tiles, smallest first: 100 75 1 1 2 2.

function erreur(message) {
  print "every-game.sh: " message >"/dev/stderr"
  exit 2
}

function lirePool(    mots, nbMots, i, morceaux, bornes, nombre, valeur) {
  nbMots = split(pool, mots, /[ ,]+/)
  for (i = 1; i <= nbMots; i++) {
    if (mots[i] == "") continue
    if (mots[i] !~ /^[0-9]+(-[0-9]+)?(x[0-9]+)?$/) {
      erreur("not a pool word: '" mots[i] "' (expected VALUE, FROM-TO, either with xCOUNT)")
    }
    nombre = split(mots[i], morceaux, "x") == 2 ? morceaux[2] + 0 : 1
    if (split(morceaux[1], bornes, "-") == 1) bornes[2] = bornes[1]
    if (nombre < 1 || bornes[1] + 0 > bornes[2] + 0) erreur("empty pool word: '" mots[i] "'")
    for (valeur = bornes[1] + 0; valeur <= bornes[2] + 0; valeur++) exemplaires[valeur] += nombre
  }
}

# The pool's values, large ones largest first in grande[1..nbValeursGrandes], small ones
# smallest first in petite[1..nbValeursPetites].
function classerValeurs(    mots, nbMots, i, valeur, estGrande) {
  nbMots = split(large, mots, /[ ,]+/)
  for (i = 1; i <= nbMots; i++) {
    if (mots[i] != "") estGrande[mots[i] + 0] = 1
  }
  for (valeur in exemplaires) {
    if ((valeur + 0) in estGrande) {
      inserer(grande, ++nbValeursGrandes, valeur + 0, -1)
      nbGrandesTuiles += exemplaires[valeur]
    } else {
      inserer(petite, ++nbValeursPetites, valeur + 0, 1)
    }
    nbTuiles += exemplaires[valeur]
  }
}

# Puts valeur at its place among liste[1..n-1], in increasing order of sens * value.
function inserer(liste, n, valeur, sens) {
  for (; n > 1 && sens * liste[n - 1] > sens * valeur; n--) liste[n] = liste[n - 1]
  liste[n] = valeur
}

function repete(valeur, n,    texte) {
  texte = ""
  while (n-- > 0) texte = texte " " valeur
  return texte
}

function minimum(a, b) { return a < b ? a : b }

# Every choice of `reste` large tiles from the i-th large value on.
function grandes(i, reste, prefixe,    n) {
  if (reste == 0) { petites(1, 6 - nbGrandes, prefixe); return }
  if (i > nbValeursGrandes) return
  for (n = minimum(reste, exemplaires[grande[i]]); n >= 0; n--) {
    grandes(i + 1, reste - n, prefixe repete(grande[i], n))
  }
}

# Every choice of `reste` small tiles from the i-th small value on.
function petites(i, reste, prefixe,    n) {
  if (reste == 0) { jeu(prefixe); return }
  if (i > nbValeursPetites) return
  for (n = minimum(reste, exemplaires[petite[i]]); n >= 0; n--) {
    petites(i + 1, reste - n, prefixe repete(petite[i], n))
  }
}

function jeu(plaquettes,    cible) {
  if (nbVus++ % every != 0 || nbGardes >= sets) return
  nbGardes++
  if (count) return
  plaquettes = substr(plaquettes, 2)
  for (cible = first; cible <= last; cible++) print plaquettes " " cible
}

BEGIN {
  lirePool()
  classerValeurs()
  if (nbTuiles < 6) erreur("the pool holds " nbTuiles + 0 " tiles, fewer than six")
  for (nbGrandes = 0; nbGrandes <= minimum(6, nbGrandesTuiles); nbGrandes++) {
    grandes(1, nbGrandes, "")
  }
  if (count) print nbGardes + 0
}
