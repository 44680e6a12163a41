// The clock's choice for the games to come: the draw's own (30 s for the show's), any number of
// seconds, or none; kept in the browser's storage where it may be.
"use strict";

const CLE_HORLOGE = "torvanel-horloge";
const SECONDES_MAX = 3600;

function choixDHorloge() {
  const choisi = document.querySelector("input[name=horloge]:checked");
  return choisi ? choisi.value : "tirage";
}

// The seconds of a game whose draw gives that many (0: none), as chosen; 0 for no clock.
function secondesChoisies(secondesDuTirage) {
  const choix = choixDHorloge();
  if (choix === "aucune") {
    return 0;
  }
  if (choix === "libre") {
    const secondes = Number.parseInt($("secondes-libres").value, 10);
    return Number.isInteger(secondes) ? Math.min(Math.max(secondes, 1), SECONDES_MAX) : secondesDuTirage;
  }
  return secondesDuTirage;
}

function garderHorloge() {
  try {
    localStorage.setItem(CLE_HORLOGE, JSON.stringify({ choix: choixDHorloge(), secondes: $("secondes-libres").value }));
  } catch (e) {
    // no storage: the choice lasts as long as the page
  }
}

function brancherHorloge() {
  $("secondes-libres").max = String(SECONDES_MAX);
  try {
    const garde = JSON.parse(localStorage.getItem(CLE_HORLOGE) || "null");
    if (garde && ["tirage", "libre", "aucune"].includes(garde.choix)) {
      document.querySelector(`input[name=horloge][value=${garde.choix}]`).checked = true;
      if (/^\d{1,4}$/.test(String(garde.secondes))) {
        $("secondes-libres").value = String(garde.secondes);
      }
    }
  } catch (e) {
    // nothing kept, or no storage
  }
  for (const choix of document.querySelectorAll("input[name=horloge]")) {
    choix.addEventListener("change", garderHorloge);
  }
  $("secondes-libres").addEventListener("change", () => {
    const secondes = Number.parseInt($("secondes-libres").value, 10);
    $("secondes-libres").value = String(Number.isInteger(secondes) ? Math.min(Math.max(secondes, 1), SECONDES_MAX) : 60);
    document.querySelector("input[name=horloge][value=libre]").checked = true;
    garderHorloge();
  });
  $("secondes-libres").addEventListener("focus", () => {
    document.querySelector("input[name=horloge][value=libre]").checked = true;
    garderHorloge();
  });
}
