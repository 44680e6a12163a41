// Answers built by tapping, for a phone whose keyboard has no ×: the game's numbers and the four
// operations are buttons; a number, an operation and another number make one step, whose result
// becomes a number to tap while the two used grey out. The game's own checker reads each step
// after those made before it (the binding's Etape), and the steps built are written into the
// answer's box, one a line, so that the verdict judges them as it judges typed steps.
"use strict";

// The keys of the operations, for a keyboard in the buttons.
const TOUCHES_TAPEES = { "+": "+", "-": "−", "−": "−", "*": "×", x: "×", "×": "×", "/": "÷", "÷": "÷" };

const tapotage = {
  nombres: [], // {valeur, plaquette: whether a tile, utilise}
  etapes: [], // {gauche, droite: ranks in nombres, ligne}
  gauche: null, // the rank of the first operand chosen
  operation: null,
  fige: false, // once answered
  numero: 0, // the steps built so far, for a test to wait on
};

// A new game's tiles, nothing built.
function commencerTapotage(plaquettes) {
  tapotage.nombres = plaquettes.map((valeur) => ({ valeur, plaquette: true, utilise: false }));
  tapotage.etapes = [];
  tapotage.gauche = null;
  tapotage.operation = null;
  tapotage.fige = false;
  $("refus-tapotage").textContent = "";
  afficherTapotage();
}

function figerTapotage(fige) {
  tapotage.fige = fige;
  afficherTapotage();
}

function lignesTapees() {
  return tapotage.etapes.map((etape) => etape.ligne);
}

// The answer's box holds the steps built, which the verdict reads.
function ecrireReponseTapee() {
  $("reponse").value = lignesTapees().join("\n");
}

function nomDuNombre(nombre) {
  return texte(nombre.plaquette ? "nombrePlaquette" : "nombreResultat", nombre.valeur) +
    (nombre.utilise ? texte("nombreUtilise") : "");
}

function afficherTapotage() {
  const boutons = tapotage.nombres.map((nombre, rang) => {
    const bouton = document.createElement("button");
    bouton.type = "button";
    bouton.className = "nombre-tape" + (nombre.plaquette ? "" : " resultat");
    bouton.textContent = nombre.valeur;
    bouton.dataset.rang = String(rang);
    bouton.setAttribute("aria-label", nomDuNombre(nombre));
    bouton.setAttribute("aria-pressed", String(rang === tapotage.gauche));
    bouton.disabled = tapotage.fige || nombre.utilise;
    return bouton;
  });
  // The focus stays where it was across the redraw, for the keyboard.
  const focalise = document.activeElement && document.activeElement.closest("#nombres-tapes")
    ? document.activeElement.dataset.rang
    : null;
  $("nombres-tapes").replaceChildren(...boutons);
  if (focalise !== null) {
    const suivant = boutons.find((b) => !b.disabled && Number(b.dataset.rang) >= Number(focalise)) ||
      boutons.find((b) => !b.disabled);
    if (suivant) {
      suivant.focus();
    }
  }
  for (const bouton of document.querySelectorAll("#operations-tapees button")) {
    bouton.disabled = tapotage.fige || tapotage.gauche === null;
    bouton.setAttribute("aria-pressed", String(bouton.dataset.operation === tapotage.operation));
  }
  lignes($("etapes-tapees"), lignesTapees());
  $("annuler").disabled = tapotage.fige || tapotage.etapes.length === 0;
  $("recommencer").disabled = tapotage.fige || (tapotage.etapes.length === 0 && tapotage.gauche === null);
}

async function taperNombre(rang) {
  const nombre = tapotage.nombres[rang];
  if (tapotage.fige || !nombre || nombre.utilise) {
    return;
  }
  $("refus-tapotage").textContent = "";
  if (tapotage.gauche === null || rang === tapotage.gauche || tapotage.operation === null) {
    // The first operand, chosen, changed, or let go.
    tapotage.gauche = rang === tapotage.gauche ? null : rang;
    tapotage.operation = null;
    afficherTapotage();
    return;
  }
  const gauche = tapotage.nombres[tapotage.gauche];
  const partie = jeu.partie;
  const reponse = await moteur.appeler("etape", [
    lignesTapees().join("\n"),
    gauche.valeur,
    tapotage.operation,
    nombre.valeur,
  ]);
  if (partie !== jeu.partie || tapotage.fige) {
    return; // another game since
  }
  if (reponse.refus || reponse.panne) {
    // Said, and the step starts afresh.
    $("refus-tapotage").textContent = reponse.refus || texte("panne", reponse.panne);
    tapotage.gauche = null;
    tapotage.operation = null;
  } else if (reponse.ligne) {
    gauche.utilise = true;
    nombre.utilise = true;
    tapotage.nombres.push({ valeur: reponse.resultat, plaquette: false, utilise: false });
    tapotage.etapes.push({ gauche: tapotage.gauche, droite: rang, ligne: reponse.ligne });
    tapotage.gauche = null;
    tapotage.operation = null;
    ecrireReponseTapee();
  }
  afficherTapotage();
  document.documentElement.dataset.tapotage = String(++tapotage.numero);
}

function taperOperation(operation) {
  if (tapotage.fige || tapotage.gauche === null) {
    return;
  }
  tapotage.operation = tapotage.operation === operation ? null : operation;
  afficherTapotage();
}

// Undoes the last step: its two numbers come back, its result goes.
function annulerEtape() {
  const etape = tapotage.etapes.pop();
  if (!etape || tapotage.fige) {
    return;
  }
  tapotage.nombres.pop();
  tapotage.nombres[etape.gauche].utilise = false;
  tapotage.nombres[etape.droite].utilise = false;
  tapotage.gauche = null;
  tapotage.operation = null;
  $("refus-tapotage").textContent = "";
  ecrireReponseTapee();
  afficherTapotage();
  document.documentElement.dataset.tapotage = String(++tapotage.numero);
}

function recommencerTapotage() {
  if (tapotage.fige) {
    return;
  }
  commencerTapotage(tapotage.nombres.filter((nombre) => nombre.plaquette).map((nombre) => nombre.valeur));
  ecrireReponseTapee();
  document.documentElement.dataset.tapotage = String(++tapotage.numero);
}

function brancherTapotage() {
  $("nombres-tapes").addEventListener("click", (evenement) => {
    const bouton = evenement.target.closest("button");
    if (bouton) {
      taperNombre(Number(bouton.dataset.rang));
    }
  });
  for (const bouton of document.querySelectorAll("#operations-tapees button")) {
    bouton.addEventListener("click", () => taperOperation(bouton.dataset.operation));
  }
  // From the keyboard, in the buttons: the operations' keys, and Backspace undoes a step.
  $("tapotage").addEventListener("keydown", (evenement) => {
    if (evenement.ctrlKey || evenement.metaKey || evenement.altKey) {
      return;
    }
    if (TOUCHES_TAPEES[evenement.key]) {
      evenement.preventDefault();
      taperOperation(TOUCHES_TAPEES[evenement.key]);
    } else if (evenement.key === "Backspace") {
      evenement.preventDefault();
      annulerEtape();
    }
  });
  $("annuler").addEventListener("click", annulerEtape);
  $("recommencer").addEventListener("click", recommencerTapotage);
  // Typing into the box takes the answer back from the buttons: what is typed is the answer.
  $("reponse").addEventListener("input", () => {
    if (tapotage.etapes.length > 0 || tapotage.gauche !== null) {
      const tape = $("reponse").value;
      commencerTapotage(tapotage.nombres.filter((nombre) => nombre.plaquette).map((nombre) => nombre.valeur));
      $("reponse").value = tape;
    }
  });
}
