<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>TFenetreQt</name>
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
</context>
</TS>
