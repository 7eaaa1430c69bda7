// window.ciclomastro, for scripts and tests: `pronto`, a Promise that
// resolves once the WebAssembly module is loaded, and `analizza(testo,
// esponente)`, which then gives, synchronously, the object of one line of
// `ciclomastro-cli --json --potenza esponente`. The page itself reaches the
// module through `modulo()`.

import CiclomastroModule from './ciclomastro-core.js';

export const EsponenteMinimo = -999999999;
export const EsponenteMassimo = 999999999;

let core = null;

// Whether k is an exponent the details accept.
export function esponenteValido(k) {
  return Number.isInteger(k) && k >= EsponenteMinimo && k <= EsponenteMassimo;
}

// The loaded module; throws before `pronto` has resolved.
export function modulo() {
  if (core === null) {
    throw new Error('Il modulo di Ciclomastro non è ancora caricato: attendere ciclomastro.pronto');
  }
  return core;
}

export function analizza(testo, esponente = 2) {
  if (typeof testo !== 'string') {
    throw new TypeError('Il testo da analizzare deve essere una stringa');
  }
  if (!esponenteValido(esponente)) {
    throw new RangeError(`L'esponente deve essere un numero intero da ${EsponenteMinimo} a ${EsponenteMassimo}`);
  }
  return JSON.parse(modulo().analizza(testo, esponente));
}

export const pronto = CiclomastroModule().then((loaded) => {
  core = loaded;
  return window.ciclomastro;
});

window.ciclomastro = Object.freeze({ pronto, analizza });
