// The engine in its own thread, so that the page never waits on a search. Each message names a
// function of the binding and its arguments; the answer, the binding's JSON read, comes back with
// the message's number.
"use strict";
importScripts("moteur.js");

// The engine's code comes from the page, compiled there as it downloads while this worker
// starts (index.html); each worker makes its own instance of it (InstanceMoteur, moteur.js).
let recevoirCode;
const moteur = new Promise((recevoir) => (recevoirCode = recevoir)).then((code) => new InstanceMoteur(code));

// Each call waits for the instance; they are answered in the order they arrive.
onmessage = (evenement) => {
  if (evenement.data.code) {
    recevoirCode(evenement.data.code);
    return;
  }
  const { numero, fonction, arguments: args } = evenement.data;
  moteur
    .then((instance) => instance.appeler(fonction, args))
    .then((reponse) => postMessage({ numero, reponse }));
};
