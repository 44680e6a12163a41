<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>TFenetreJeuQt</name>
    <message>
        <source>Tirer</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Indice</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Voir toutes les solutions</source>
        <translation>See every solution</translation>
    </message>
    <message>
        <source>Effacer le record</source>
        <translation>Reset the record</translation>
    </message>
    <message>
        <source>Torvanel ! Jouer</source>
        <translation>Torvanel! Play</translation>
    </message>
    <message>
        <source>Grandes plaquettes :</source>
        <translation>Large tiles:</translation>
    </message>
    <message>
        <source>(100 + 6) × 3 − 75, ou une étape par ligne : 100 + 6 = 106</source>
        <translation>(100 + 6) × 3 − 75, or one step a line: 100 + 6 = 106</translation>
    </message>
    <message>
        <source>Nombre de grandes plaquettes</source>
        <translation>Number of large tiles</translation>
    </message>
    <message>
        <source>Plaquette %1</source>
        <translation>Tile %1</translation>
    </message>
    <message>
        <source>Résultat à atteindre</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Numéro de la partie</source>
        <translation>Game number</translation>
    </message>
    <message>
        <source>Temps restant</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Votre réponse</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Répondre</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Ctrl+Entrée</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Entrée après une étape : ligne suivante · Ctrl+Entrée : répondre</source>
        <translation>Enter after a step: next line · Ctrl+Enter: answer</translation>
    </message>
    <message>
        <source>Partie du jour</source>
        <translation>Daily game</translation>
    </message>
    <message>
        <source>Temps :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Temps pour répondre</source>
        <translation>Time to answer</translation>
    </message>
    <message>
        <source>Partager</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Copie votre résultat de la partie du jour, sans la partie elle-même</source>
        <translation>Copies your result of the daily game, without the game itself</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Annuler la dernière étape</source>
        <translation>Undo the last step</translation>
    </message>
    <message>
        <source>Recommencer toutes les étapes</source>
        <translation>Undo every step</translation>
    </message>
    <message>
        <source>Résultat %1</source>
        <translation>Result %1</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Moins</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplié par</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Divisé par</source>
        <translation>Divided by</translation>
    </message>
    <message>
        <source>Jeu :</source>
        <translation>Game:</translation>
    </message>
    <message>
        <source>Jeu</source>
        <translation>Game</translation>
    </message>
</context>
<context>
    <name>TFenetreQt</name>
    <message>
        <source>Revenir aux règles par défaut</source>
        <translation>Back to the default rules</translation>
    </message>
    <message>
        <source>Résultat à atteindre</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Rechercher les solutions</source>
        <translation>Find the solutions</translation>
    </message>
    <message>
        <source>solution n°</source>
        <translation>solution no.</translation>
    </message>
    <message>
        <source>sur</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Calculs distincts</source>
        <translation>Distinct calculations</translation>
    </message>
    <message>
        <source>Les plus simples d&apos;abord</source>
        <translation>Simplest first</translation>
    </message>
    <message>
        <source>Torvanel !</source>
        <translation>Torvanel!</translation>
    </message>
    <message>
        <source>Entrez ci-dessus six valeurs (les 
plaquettes), choisissez une 
valeur cible et appuyez sur le 
bouton de recherche des 
solutions.</source>
        <translation>Type six values above (the 
tiles), choose a target value 
and press the search button.</translation>
    </message>
    <message>
        <source>Plaquette %1</source>
        <translation>Tile %1</translation>
    </message>
    <message>
        <source>Solution affichée</source>
        <translation>Solution shown</translation>
    </message>
    <message>
        <source>Nombre de solutions</source>
        <translation>Number of solutions</translation>
    </message>
    <message>
        <source>Rapport et étapes</source>
        <translation>Report and steps</translation>
    </message>
    <message>
        <source>Expression de la solution affichée</source>
        <translation>Expression of the solution shown</translation>
    </message>
    <message>
        <source>Jouer</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ERREUR ! Saisir des nombres uniquement</source>
        <translation>ERROR! Enter numbers only</translation>
    </message>
    <message>
        <source>%1 secondes</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>%1 Noeuds visités</source>
        <translation>%1 states visited</translation>
    </message>
    <message>
        <source>Le compte est bon</source>
        <translation>Exact answer</translation>
    </message>
    <message>
        <source>Meilleur résultat : %1, à %2 près</source>
        <translation>Best result: %1, %2 away</translation>
    </message>
    <message>
        <source>Meilleur résultat : %1 ou %2, à %3 près</source>
        <translation>Best result: %1 or %2, %3 away</translation>
    </message>
    <message>
        <source>Règles : %1</source>
        <translation>Rules: %1</translation>
    </message>
    <message>
        <source>chaque plaquette</source>
        <translation>every tile</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>fractions</translation>
    </message>
    <message>
        <source>étapes négatives</source>
        <translation>negative steps</translation>
    </message>
</context>
<context>
    <name>TFormJeu</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Temps écoulé</source>
        <translation>Time is up</translation>
    </message>
    <message>
        <source>Partie n° %1</source>
        <translation>Game no. %1</translation>
    </message>
    <message>
        <source>Le compte est bon ! %1 points</source>
        <translation>Exact answer! %1 points</translation>
    </message>
    <message>
        <source>Votre réponse : %1, à %2 près : %3 points</source>
        <translation>Your answer: %1, %2 away: %3 points</translation>
    </message>
    <message>
        <source>Votre réponse : %1, à %2 près : 0 point</source>
        <translation>Your answer: %1, %2 away: 0 points</translation>
    </message>
    <message>
        <source>Votre réponse : %1, hors délai : 0 point</source>
        <translation>Your answer: %1, after the clock: 0 points</translation>
    </message>
    <message>
        <source>Réponse invalide, 0 point : %1</source>
        <translation>Invalid answer, 0 points: %1</translation>
    </message>
    <message>
        <source>Le compte est bon !</source>
        <translation>Exact answer!</translation>
    </message>
    <message>
        <source>Votre réponse : %1, à %2 près</source>
        <translation>Your answer: %1, %2 away</translation>
    </message>
    <message>
        <source>Résolu !</source>
        <translation>Solved!</translation>
    </message>
    <message>
        <source>Non résolu : votre réponse vaut %1, à %2 près</source>
        <translation>Not solved: your answer is %1, %2 away</translation>
    </message>
    <message>
        <source>Votre réponse : %1, hors délai</source>
        <translation>Your answer: %1, after the clock</translation>
    </message>
    <message>
        <source>Réponse invalide : %1</source>
        <translation>Invalid answer: %1</translation>
    </message>
    <message>
        <source>Indices pris : %1</source>
        <translation>Hints taken: %1</translation>
    </message>
    <message>
        <source>Meilleur possible : le compte est bon, calculs distincts : %1</source>
        <translation>Best possible: exact, distinct calculations: %1</translation>
    </message>
    <message>
        <source>Meilleur possible : %1, à %2 près, calculs distincts : %3</source>
        <translation>Best possible: %1, %2 away, distinct calculations: %3</translation>
    </message>
    <message>
        <source>Le plus simple : %1</source>
        <translation>Simplest: %1</translation>
    </message>
    <message>
        <source>Indice 1 : le compte est bon est possible</source>
        <translation>Hint 1: the target can be reached exactly</translation>
    </message>
    <message>
        <source>Indice 1 : au mieux %1, à %2 près</source>
        <translation>Hint 1: at best %1, %2 away</translation>
    </message>
    <message>
        <source>Indice 2 : étapes d&apos;une meilleure réponse : %1</source>
        <translation>Hint 2: steps of a best answer: %1</translation>
    </message>
    <message>
        <source>Indice %1 : %2</source>
        <translation>Hint %1: %2</translation>
    </message>
    <message>
        <source>Parties : %1 · points : %2 · comptes bons : %3 · temps moyen : %4 s</source>
        <translation>Games: %1 · points: %2 · exact: %3 · mean time: %4 s</translation>
    </message>
    <message>
        <source>caractère %1 : %2</source>
        <translation>character %1: %2</translation>
    </message>
    <message>
        <source>la réponse est vide</source>
        <translation>the answer is empty</translation>
    </message>
    <message>
        <source>la plaquette %1 n&apos;est pas utilisée</source>
        <translation>tile %1 is not used</translation>
    </message>
    <message>
        <source>ce signe moins ne se ramène à aucune étape</source>
        <translation>this minus sign makes no step</translation>
    </message>
    <message>
        <source>un nombre ou « ( » est attendu</source>
        <translation>a number or “(” is expected</translation>
    </message>
    <message>
        <source>un opérateur est attendu</source>
        <translation>an operator is expected</translation>
    </message>
    <message>
        <source>« ) » est attendue</source>
        <translation>“)” is expected</translation>
    </message>
    <message>
        <source>« = » est attendu</source>
        <translation>“=” is expected</translation>
    </message>
    <message>
        <source>l&apos;étape devrait finir après son résultat</source>
        <translation>the step should end after its result</translation>
    </message>
    <message>
        <source>le nombre est trop grand</source>
        <translation>the number is too large</translation>
    </message>
    <message>
        <source>ce caractère ne peut pas être lu</source>
        <translation>this character cannot be read</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas parmi les plaquettes</source>
        <translation>%1 is not among the tiles</translation>
    </message>
    <message>
        <source>%1 sert plus souvent qu&apos;il n&apos;a été tiré</source>
        <translation>%1 is used more often than it was drawn</translation>
    </message>
    <message>
        <source>Meilleur possible : %1 ou %2, à %3 près, calculs distincts : %4</source>
        <translation>Best possible: %1 or %2, %3 away, distinct calculations: %4</translation>
    </message>
    <message>
        <source>Meilleur possible : aucune réponse ne respecte les règles</source>
        <translation>Best possible: no answer keeps to the rules</translation>
    </message>
    <message>
        <source>Indice 1 : au mieux %1 ou %2, à %3 près</source>
        <translation>Hint 1: at best %1 or %2, %3 away</translation>
    </message>
    <message>
        <source>Indice 1 : aucune réponse ne respecte les règles</source>
        <translation>Hint 1: no answer keeps to the rules</translation>
    </message>
    <message>
        <source>Indice 2 : la cible est parmi les plaquettes</source>
        <translation>Hint 2: the target is among the tiles</translation>
    </message>
    <message>
        <source>Indice 2 : une plaquette seule est une meilleure réponse</source>
        <translation>Hint 2: a tile alone is a best answer</translation>
    </message>
    <message>
        <source>Saisir une expression puis Entrée, ou ses étapes, une par ligne, puis une ligne vide ; ? pour un indice.</source>
        <translation>Type one expression then Enter, or its steps, one a line, then an empty line; ? for a hint.</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 caractères</source>
        <translation>the answer is longer than %1 characters</translation>
    </message>
    <message>
        <source>le résultat %1 a déjà servi</source>
        <translation>the result %1 has been used already</translation>
    </message>
    <message>
        <source>%1 sert plus souvent qu&apos;il n&apos;a été tiré ou obtenu</source>
        <translation>%1 is used more often than it was drawn or made</translation>
    </message>
    <message>
        <source>un nombre est attendu</source>
        <translation>a number is expected</translation>
    </message>
    <message>
        <source>une étape s&apos;écrit sans parenthèses : 100 + 6 = 106</source>
        <translation>a step is written without parentheses: 100 + 6 = 106</translation>
    </message>
    <message>
        <source>une étape ne fait qu&apos;une opération : 100 + 6 = 106</source>
        <translation>a step makes one operation: 100 + 6 = 106</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas une division exacte</source>
        <translation>%1 is not an exact division</translation>
    </message>
    <message>
        <source>%1 : les règles ôtent le plus petit nombre du plus grand</source>
        <translation>%1: the rules take the smaller number from the larger</translation>
    </message>
    <message>
        <source>%1 : les règles divisent le plus grand nombre par le plus petit</source>
        <translation>%1: the rules divide the larger number by the smaller</translation>
    </message>
    <message>
        <source>%1 : zéro ne prend part à aucune étape</source>
        <translation>%1: zero takes part in no step</translation>
    </message>
    <message>
        <source>%1 : les règles ne divisent jamais par zéro</source>
        <translation>%1: the rules never divide by zero</translation>
    </message>
    <message>
        <source>%1 : le résultat dépasse 64 bits</source>
        <translation>%1: the result does not fit in 64 bits</translation>
    </message>
    <message>
        <source>%1 : les règles ne font jamais cette étape</source>
        <translation>%1: the rules never make this step</translation>
    </message>
    <message>
        <source>%1 vaut %2, pas %3</source>
        <translation>%1 is %2, not %3</translation>
    </message>
    <message>
        <source>Effacer le record ? Les parties, les points et les temps comptés jusqu&apos;ici seront perdus.</source>
        <translation>Reset the record? The games, points and times counted so far will be lost.</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Torvanel, partie du jour n° %1</source>
        <translation>Torvanel, daily game no. %1</translation>
    </message>
    <message>
        <source>%1 points, le compte est bon en %2 s</source>
        <translation>%1 points, exact in %2 s</translation>
    </message>
    <message>
        <source>%1 points, à %2 près en %3 s</source>
        <translation>%1 points, %2 away in %3 s</translation>
    </message>
    <message>
        <source>0 point, à %1 près en %2 s</source>
        <translation>0 points, %1 away in %2 s</translation>
    </message>
    <message>
        <source>0 point, hors délai</source>
        <translation>0 points, too late</translation>
    </message>
    <message>
        <source>0 point, réponse invalide</source>
        <translation>0 points, invalid answer</translation>
    </message>
    <message>
        <source>Le compte est bon en %1 s</source>
        <translation>Exact in %1 s</translation>
    </message>
    <message>
        <source>À %1 près en %2 s</source>
        <translation>%1 away in %2 s</translation>
    </message>
    <message>
        <source>Résolu en %1 s</source>
        <translation>Solved in %1 s</translation>
    </message>
    <message>
        <source>Non résolu, à %1 près en %2 s</source>
        <translation>Not solved, %1 away in %2 s</translation>
    </message>
    <message>
        <source>Hors délai</source>
        <translation>Too late</translation>
    </message>
    <message>
        <source>Réponse invalide</source>
        <translation>Invalid answer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>sans indice</source>
        <translation>no hints</translation>
    </message>
    <message>
        <source>1 indice</source>
        <translation>1 hint</translation>
    </message>
    <message>
        <source>%1 indices</source>
        <translation>%1 hints</translation>
    </message>
    <message>
        <source>Partie du jour n° %1 · %2</source>
        <translation>Daily game no. %1 · %2</translation>
    </message>
    <message>
        <source>Pas de partie du jour le %1 : la première est celle du %2.</source>
        <translation>No daily game on %1: the first is on %2.</translation>
    </message>
    <message>
        <source>sans limite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>Copié dans le presse-papiers</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message>
        <source>Étape refusée : %1</source>
        <translation>Step refused: %1</translation>
    </message>
    <message>
        <source>%1 · n° %2</source>
        <translation>%1 · no. %2</translation>
    </message>
    <message>
        <source>Britannique</source>
        <translation>British</translation>
    </message>
    <message>
        <source>Française</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Grandes 12 37 62 87</source>
        <translation>Large 12 37 62 87</translation>
    </message>
    <message>
        <source>Jeu de 24</source>
        <translation>24 game</translation>
    </message>
    <message>
        <source>Krypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>Aucune des %1 donnes essayées ne peut être résolue : tirez de nouveau.</source>
        <translation>None of the %1 deals tried can be solved: draw again.</translation>
    </message>
</context>
</TS>
