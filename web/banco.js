// "Banco delle permutazioni" in the page: the desktop's bench window, its
// rows, sections, Verifica and Esercitati, answered on every keystroke by
// the bench's module (web/bench_module.cpp), whose field lists carry every
// caption, hint and text. The bench as a file and as a link
// (#banco=1:<the bench file in base64url>).

import { caricaBanco, moduloBanco } from './ciclomastro.js';

const elemento = (id) => document.getElementById(id);
const vistaBanco = elemento('banco');
const principale = document.querySelector('main:not(#banco)');
const avviso = elemento('banco-avviso');

const MaxRighe = 64;
const VersioneCollegamento = '1';
const PrefissoCollegamento = '#banco=';
const Monospazio = new Set(['allineamento', 'passaggi_elemento', 'passi', 'elementi']);
// The answers that take a line, or several, of their own.
const Largo = new Set([
  'stato', 'errore', 'esito', 'spiegazione', 'orbite', 'elementi', 'allineamento', 'passaggi_elemento', 'passi',
  'soluzione', 'appartenenza', 'riconoscimento', 'generatori', 'coniugate', 'elemento', 'coniugante',
]);

// The bench as the page holds it, entries as typed.
const stato = {
  sinistraDestra: false,
  grado: 0,
  righe: [],
  espressioni: [''],
  coppie: [{ x: '', y: '' }],
  prodotti: [{ p: '', r: '', q: '' }],
  radici: [{ k: '2', q: '' }],
};

let etichette = null;
let caricato = false;
let annuncia = () => {};

function crea(tag, proprieta = {}, figli = []) {
  const nodo = document.createElement(tag);
  for (const [chiave, valore] of Object.entries(proprieta)) {
    if (chiave === 'testo') nodo.textContent = valore;
    else if (chiave in nodo && !chiave.includes('-')) nodo[chiave] = valore;
    else nodo.setAttribute(chiave, valore);
  }
  nodo.append(...figli);
  return nodo;
}

function scriviTesto(nodo, testo) {
  if (nodo.textContent !== testo) nodo.textContent = testo;
}

// A list of fields {chiave, etichetta, suggerimento, testo}, each a label
// and an output with the id prefisso-chiave; rebuilt only when its keys
// change, its captions and texts rewritten where they changed.
function mostraCampi(contenitore, prefisso, campi) {
  const chiavi = campi.map((campo) => campo.chiave).join(' ');
  if (contenitore.dataset.chiavi !== chiavi) {
    contenitore.dataset.chiavi = chiavi;
    contenitore.replaceChildren(
      ...campi.map((campo) => {
        const id = `${prefisso}-${campo.chiave}`;
        const classe = Monospazio.has(campo.chiave) ? 'uscita monospazio' : 'uscita';
        return crea('div', { className: Largo.has(campo.chiave) ? 'campo-banco largo' : 'campo-banco' }, [
          crea('label', { htmlFor: id, title: campo.suggerimento, testo: campo.etichetta }),
          crea('output', { id, className: classe, title: campo.suggerimento }),
        ]);
      }),
    );
  }
  // A caption may say more for this answer than its label ("Classe in S₅").
  for (const campo of campi) {
    const uscita = elemento(`${prefisso}-${campo.chiave}`);
    scriviTesto(uscita.previousElementSibling, campo.etichetta);
    scriviTesto(uscita, campo.testo);
  }
}

function statoJson() {
  return JSON.stringify({ ...stato, gruppo: elemento('riquadro-gruppo').open });
}

// The rows' table.

const ColonneRisultato = ['forma_canonica', 'ordine', 'parita', 'tipo_ciclico'];

function nomeLibero() {
  const presi = new Set(stato.righe.map((riga) => riga.nome));
  for (let giro = 0; ; ++giro) {
    for (let lettera = 97; lettera <= 122; ++lettera) {
      const nome = String.fromCharCode(lettera) + (giro > 0 ? String(giro) : '');
      if (!presi.has(nome)) return nome;
    }
  }
}

function costruisciRighe() {
  const intestazioni = [...document.querySelectorAll('#righe thead th')];
  const corpo = document.querySelector('#righe tbody');
  corpo.replaceChildren(
    ...stato.righe.map((riga, i) => {
      const numero = i + 1;
      const generatore = crea('input', {
        type: 'checkbox',
        id: `riga-${i}-generatore`,
        checked: riga.generatore,
        title: intestazioni[0].title,
        'aria-label': `${intestazioni[0].textContent}, riga ${numero}`,
      });
      generatore.addEventListener('change', () => {
        riga.generatore = generatore.checked;
        aggiorna();
      });
      const testo = (chiave, colonna) => {
        const campo = crea('input', {
          type: 'text',
          id: `riga-${i}-${chiave}`,
          value: riga[chiave],
          autocomplete: 'off',
          autocapitalize: 'off',
          spellcheck: false,
          title: intestazioni[colonna].title,
          'aria-label': `${intestazioni[colonna].textContent}, riga ${numero}`,
        });
        campo.addEventListener('input', () => {
          riga[chiave] = campo.value;
          aggiorna();
        });
        return campo;
      };
      const rimuovi = crea('button', {
        type: 'button',
        id: `riga-${i}-rimuovi`,
        testo: intestazioni[7].textContent,
        title: intestazioni[7].title,
        'aria-label': `${intestazioni[7].textContent} la riga ${numero}`,
      });
      rimuovi.addEventListener('click', () => {
        stato.righe.splice(i, 1);
        costruisciRighe();
        aggiorna();
        (elemento(`riga-${Math.min(i, stato.righe.length - 1)}-definizione`) ?? elemento('banco-aggiungi')).focus();
      });
      // Each cell names its column, which a phone shows above it.
      const colonna = (c) => ({ 'data-colonna': intestazioni[c].textContent });
      return crea('tr', {}, [
        crea('td', { className: 'spunta-riga', ...colonna(0) }, [generatore]),
        crea('td', { className: 'nome-riga', ...colonna(1) }, [testo('nome', 1)]),
        crea('td', { className: 'definizione-riga', ...colonna(2) }, [testo('definizione', 2)]),
        ...ColonneRisultato.map((chiave, c) =>
          crea('td', colonna(3 + c), [crea('output', { id: `riga-${i}-${chiave}` })]),
        ),
        crea('td', { colSpan: 4, hidden: true, className: 'errore-riga' }, [
          crea('output', { id: `riga-${i}-errore`, className: 'errore' }),
        ]),
        crea('td', { className: 'rimuovi-riga' }, [rimuovi]),
      ]);
    }),
  );
  elemento('banco-aggiungi').disabled = stato.righe.length >= MaxRighe;
  elemento('banco-dalla_principale').disabled = stato.righe.length >= MaxRighe;
}

function aggiungiRiga(definizione = '') {
  if (stato.righe.length >= MaxRighe) return;
  stato.righe.push({ generatore: true, nome: nomeLibero(), definizione });
  costruisciRighe();
  aggiorna();
  elemento(`riga-${stato.righe.length - 1}-definizione`).focus();
}

function mostraRighe(risposte) {
  const corpo = document.querySelector('#righe tbody');
  risposte.forEach((campi, i) => {
    const tr = corpo.rows[i];
    if (!tr) return;
    const errore = campi.find((campo) => campo.chiave === 'errore');
    const celle = tr.cells;
    for (let c = 3; c < 7; ++c) celle[c].hidden = Boolean(errore);
    celle[7].hidden = !errore;
    if (errore) {
      scriviTesto(elemento(`riga-${i}-errore`), errore.testo);
      for (const chiave of ColonneRisultato) scriviTesto(elemento(`riga-${i}-${chiave}`), '');
    } else {
      scriviTesto(elemento(`riga-${i}-errore`), '');
      for (const chiave of ColonneRisultato) {
        scriviTesto(elemento(`riga-${i}-${chiave}`), campi.find((campo) => campo.chiave === chiave)?.testo ?? '');
      }
    }
  });
}

// The sections' entries: each a few inputs, its answer and "Togli".

const Voci = {
  espressioni: {
    prefisso: 'espressione',
    contenitore: 'espressioni',
    nome: 'Espressione',
    campi: ['espressione'],
    nuova: () => '',
  },
  coppie: {
    prefisso: 'coppia',
    contenitore: 'coppie',
    nome: 'Coppia',
    campi: ['x', 'y'],
    nuova: () => ({ x: '', y: '' }),
  },
  prodotti: {
    prefisso: 'prodotto',
    contenitore: 'prodotti',
    nome: 'Equazione p x r = q',
    campi: ['p', 'r', 'q'],
    nuova: () => ({ p: '', r: '', q: '' }),
  },
  radici: {
    prefisso: 'radice',
    contenitore: 'radici',
    nome: 'Equazione x^k = q',
    campi: ['k', 'q'],
    nuova: () => ({ k: '2', q: '' }),
  },
};

function costruisciVoci(tipo) {
  const voci = Voci[tipo];
  const lista = stato[tipo];
  elemento(voci.contenitore).replaceChildren(
    ...lista.map((voce, i) => {
      const prefisso = `${voci.prefisso}-${i}`;
      const ingressi = voci.campi.map((chiave) => {
        const id = tipo === 'espressioni' ? prefisso : `${prefisso}-${chiave}`;
        const etichetta = etichette[chiave];
        const campo = crea('input', {
          type: 'text',
          id,
          value: tipo === 'espressioni' ? voce : voce[chiave],
          autocomplete: 'off',
          autocapitalize: 'off',
          spellcheck: false,
          inputMode: chiave === 'k' ? 'numeric' : 'text',
          title: etichetta.suggerimento,
        });
        campo.addEventListener('input', () => {
          if (tipo === 'espressioni') lista[i] = campo.value;
          else voce[chiave] = campo.value;
          aggiorna();
        });
        return crea('div', { className: 'campo' }, [
          crea('label', { htmlFor: id, title: etichetta.suggerimento, testo: etichetta.etichetta }),
          campo,
        ]);
      });
      const togli = crea('button', {
        type: 'button',
        id: `${prefisso}-togli`,
        testo: 'Togli',
        title: 'Toglie questa voce',
      });
      togli.addEventListener('click', () => {
        lista.splice(i, 1);
        costruisciVoci(tipo);
        aggiorna();
        elemento(`aggiungi-${voci.prefisso}`).focus();
      });
      const comandi = [togli];
      const figli = [
        crea('div', { className: 'ingressi' }, ingressi),
        crea('div', { id: `${prefisso}-campi`, className: 'campi-banco' }),
      ];
      if (tipo === 'espressioni') {
        const nota = crea('p', { id: `${prefisso}-nota`, className: 'avviso', 'aria-live': 'polite' });
        const pulsante = (chiave, fai) => {
          const etichetta = etichette[chiave];
          const bottone = crea('button', {
            type: 'button',
            id: `${prefisso}-${chiave}`,
            testo: etichetta.etichetta,
            title: etichetta.suggerimento,
            disabled: true,
          });
          bottone.addEventListener('click', fai);
          return bottone;
        };
        comandi.unshift(
          pulsante('copia', () => versoPrincipale(elemento(`${prefisso}-forma_canonica`)?.textContent ?? '')),
          pulsante('espandi', () => {
            const risposta = JSON.parse(moduloBanco().espandi(statoJson(), lista[i]));
            nota.textContent = risposta.errore ?? '';
            if (risposta.cicli !== undefined) versoPrincipale(risposta.cicli);
          }),
        );
        figli.push(crea('div', { className: 'comandi' }, comandi), nota);
      } else {
        figli.push(crea('div', { className: 'comandi' }, comandi));
      }
      const gruppo = { className: 'voce', id: `${prefisso}-voce`, role: 'group', 'aria-label': `${voci.nome} ${i + 1}` };
      return crea('div', gruppo, figli);
    }),
  );
}

// The main view's text becomes value, and shows.
let versoPrincipale = () => {};

function mostraVoci(tipo, risposte) {
  const voci = Voci[tipo];
  risposte.forEach((campi, i) => {
    const contenitore = elemento(`${voci.prefisso}-${i}-campi`);
    if (!contenitore) return;
    mostraCampi(contenitore, `${voci.prefisso}-${i}`, campi);
    if (tipo === 'espressioni') {
      const valore = campi.find((campo) => campo.chiave === 'forma_canonica')?.testo ?? '';
      elemento(`espressione-${i}-copia`).disabled = valore === '';
      elemento(`espressione-${i}-espandi`).disabled = valore === '';
    }
  });
}

// The group and its Cayley table.

let csvTavola = '';

function mostraTavola(tavola) {
  const tabella = elemento('tavola-cayley');
  if (tavola === 'uguale') return;
  const copia = elemento('gruppo-copia_csv');
  if (tavola === null) {
    tabella.replaceChildren();
    scriviTesto(elemento('tavola-regola'), '');
    csvTavola = '';
    copia.disabled = true;
    return;
  }
  csvTavola = tavola.csv;
  copia.disabled = false;
  scriviTesto(elemento('tavola-regola'), tavola.regola);
  const intestazione = crea('tr', {}, [
    crea('th', { scope: 'col', testo: '·', title: tavola.regola }),
    ...tavola.nomi.map((nome, i) => crea('th', { scope: 'col', testo: nome, title: tavola.forme[i] })),
  ]);
  const corpo = crea(
    'tbody',
    {},
    tavola.voci.map((riga, i) => {
      const tr = crea('tr', {}, [crea('th', { scope: 'row', testo: tavola.nomi[i], title: tavola.forme[i] })]);
      for (const voce of riga) tr.append(crea('td', { testo: voce }));
      return tr;
    }),
  );
  tabella.replaceChildren(crea('thead', {}, [intestazione]), corpo);
}

// The table of the cycle types of Sₙ.

function mostraTipi() {
  if (!caricato) return;
  const campo = elemento('tipi-n');
  const n = campo.value.trim() === '' ? Number.NaN : Number(campo.value);
  const messaggio = elemento('tipi-avviso');
  if (!Number.isInteger(n) || n < 1 || n > 30) {
    messaggio.textContent = 'n deve essere un intero da 1 a 30';
    campo.setAttribute('aria-invalid', 'true');
    return;
  }
  messaggio.textContent = '';
  campo.removeAttribute('aria-invalid');
  const tabella = JSON.parse(moduloBanco().tabella(n, elemento('tipi-alterno').checked));
  const righe = (righe) => righe.map((celle) => crea('tr', {}, celle.map((testo) => crea('td', { testo }))));
  document.querySelector('#tipi-righe tbody').replaceChildren(...righe(tabella.righe));
  document.querySelector('#tipi-per-ordine tbody').replaceChildren(...righe(tabella.per_ordine));
}

// Verifica, against the bench's names and convention.

function verifica() {
  if (!caricato) return;
  const tipo = Number(elemento('verifica-tipo').value);
  elemento('verifica-passaggi').disabled = tipo !== 0;
  const risposta = JSON.parse(
    moduloBanco().verificaVista(
      statoJson(),
      tipo,
      elemento('verifica-compito').value,
      elemento('verifica-risposta').value,
      elemento('verifica-passaggi').value,
    ),
  );
  scriviTesto(elemento('verifica-lettura'), risposta.lettura);
  mostraCampi(elemento('verifica-campi'), 'verifica', risposta.campi);
}

// Everything the bench answers, after any change.

let attesaCollegamento = 0;

function aggiorna() {
  if (!caricato) return;
  const vista = JSON.parse(moduloBanco().vista(statoJson()));
  scriviTesto(elemento('banco-lettura'), vista.lettura);
  mostraRighe(vista.righe);
  for (const tipo of Object.keys(Voci)) mostraVoci(tipo, vista[tipo]);
  if (vista.gruppo) {
    mostraCampi(elemento('gruppo-campi'), 'gruppo', vista.gruppo.campi);
    mostraTavola(vista.gruppo.tavola);
  }
  if (elemento('riquadro-verifica').open) verifica();
  // The address follows the bench, once a burst of keystrokes is over.
  clearTimeout(attesaCollegamento);
  attesaCollegamento = setTimeout(scriviCollegamento, 300);
}

function mostraStato() {
  elemento('banco-sinistra_destra').checked = stato.sinistraDestra;
  elemento('verifica-sinistra_destra').checked = stato.sinistraDestra;
  elemento('banco-grado').value = String(stato.grado);
  costruisciRighe();
  for (const tipo of Object.keys(Voci)) costruisciVoci(tipo);
  aggiorna();
}

// A bench from the page's module (a file's or a link's), empty lists
// given one empty entry as the desktop's sections do.
function caricaStato(nuovo) {
  stato.sinistraDestra = nuovo.sinistraDestra;
  stato.grado = nuovo.grado;
  stato.righe = nuovo.righe;
  stato.espressioni = nuovo.espressioni.length > 0 ? nuovo.espressioni : [''];
  stato.coppie = nuovo.coppie.length > 0 ? nuovo.coppie : [Voci.coppie.nuova()];
  stato.prodotti = nuovo.prodotti.length > 0 ? nuovo.prodotti : [Voci.prodotti.nuova()];
  stato.radici = nuovo.radici.length > 0 ? nuovo.radici : [Voci.radici.nuova()];
  mostraStato();
}

// Files and links.

function base64url(testo) {
  const byte = new TextEncoder().encode(testo);
  let binario = '';
  for (let i = 0; i < byte.length; i += 0x8000) binario += String.fromCharCode(...byte.subarray(i, i + 0x8000));
  return btoa(binario).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
}

// The UTF-8 text of base64url; null when it is not.
function daBase64url(testo) {
  if (!/^[A-Za-z0-9_-]*$/.test(testo) || testo.length % 4 === 1) return null;
  try {
    const binario = atob(testo.replaceAll('-', '+').replaceAll('_', '/'));
    return new TextDecoder('utf-8', { fatal: true }).decode(Uint8Array.from(binario, (c) => c.charCodeAt(0)));
  } catch {
    return null;
  }
}

function collegamento() {
  const file = JSON.stringify(JSON.parse(moduloBanco().file(statoJson())));
  return `${PrefissoCollegamento}${VersioneCollegamento}:${base64url(file)}`;
}

function scriviCollegamento() {
  clearTimeout(attesaCollegamento);
  if (!caricato || vistaBanco.hidden) return;
  const nuovo = collegamento();
  if (location.hash !== nuovo) history.replaceState(null, '', nuovo);
}

// Why hash holds no bench; null when it holds one, which then shows.
function apriCollegamento(hash) {
  const resto = hash.slice(PrefissoCollegamento.length);
  const duepunti = resto.indexOf(':');
  const versione = duepunti < 0 ? resto : resto.slice(0, duepunti);
  if (duepunti < 0 || versione !== VersioneCollegamento) {
    return `la versione «${versione}» non è nota: questa pagina legge la ${VersioneCollegamento}`;
  }
  const testo = daBase64url(resto.slice(duepunti + 1));
  if (testo === null) return 'il testo dopo «banco=1:» non è un banco in base64url';
  const letto = JSON.parse(moduloBanco().apri(testo));
  if (letto.errore) return letto.errore;
  caricaStato(letto.stato);
  return null;
}

async function copiaNegliAppunti(testo, riuscito) {
  try {
    await navigator.clipboard.writeText(testo);
    annuncia(riuscito);
    return;
  } catch {
    // Without the clipboard API, the old way.
  }
  const appoggio = crea('textarea', { value: testo, readOnly: true, className: 'solo-lettore' });
  document.body.append(appoggio);
  appoggio.select();
  const copiato = document.execCommand('copy');
  appoggio.remove();
  annuncia(copiato ? riuscito : 'Impossibile copiare negli appunti');
}

function salva() {
  const testo = moduloBanco().file(statoJson());
  const url = URL.createObjectURL(new Blob([testo], { type: 'application/json' }));
  const a = crea('a', { href: url, download: 'banco.json' });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

async function apriFile(file) {
  let testo;
  try {
    const byte = new Uint8Array(await file.arrayBuffer());
    testo = new TextDecoder('utf-8', { fatal: true }).decode(byte);
  } catch {
    avviso.textContent = 'Il file non è un banco: non è testo UTF-8';
    return;
  }
  const letto = JSON.parse(moduloBanco().apri(testo));
  if (letto.errore) {
    avviso.textContent = `Il file non è un banco: ${letto.errore}`;
    return;
  }
  avviso.textContent = '';
  caricaStato(letto.stato);
}

// Esercitati: the session's seed, its exercise and its count.

const esercitati = { seme: Date.now() % 4294967296, numero: 0, giuste: 0, date: 0, risposto: false };

function opzioniEsercizi() {
  const tipi = [...document.querySelectorAll('#esercitati-tipi input:checked')].map((spunta) => spunta.value);
  return {
    tipi,
    livello: Number(elemento('esercitati-livello').value),
    grado: Number(elemento('esercitati-grado').value),
    sinistraDestra: elemento('esercitati-sinistra_destra').checked,
    seme: esercitati.seme,
  };
}

function mostraPunteggio() {
  scriviTesto(elemento('esercitati-punteggio'), moduloBanco().punteggio(esercitati.giuste, esercitati.date));
}

function nuovoEsercizio() {
  const opzioni = opzioniEsercizi();
  const campoAvviso = elemento('esercitati-avviso');
  for (const [id, minimo, massimo] of [
    ['esercitati-livello', 1, 3],
    ['esercitati-grado', 3, 12],
  ]) {
    const valore = Number(elemento(id).value);
    if (elemento(id).value.trim() === '' || !Number.isInteger(valore) || valore < minimo || valore > massimo) {
      const nome = elemento(id).labels[0].textContent;
      campoAvviso.textContent = `${nome} deve essere un intero da ${minimo} a ${massimo}`;
      return;
    }
  }
  // The session's sheet goes on; past its end, a new one.
  if (++esercitati.numero > 1000) {
    esercitati.numero = 1;
    esercitati.seme += 1;
  }
  const fatto = JSON.parse(moduloBanco().esercizio(JSON.stringify(opzioni), esercitati.numero));
  campoAvviso.textContent = fatto.errore ?? '';
  if (fatto.errore) return;
  scriviTesto(elemento('esercitati-esercizio'), fatto.testo);
  elemento('esercitati-risposta').value = '';
  mostraCampi(elemento('esercitati-campi'), 'esercitati', []);
  scriviTesto(elemento('esercitati-svolgimento_testo'), '');
  elemento('esercitati-riquadro-svolgimento').hidden = true;
  esercitati.risposto = false;
  mostraPunteggio();
}

function controllaRisposta() {
  const risposta = elemento('esercitati-risposta').value;
  if (risposta.trim() === '') return;
  const controllo = JSON.parse(moduloBanco().controlla(risposta));
  mostraCampi(elemento('esercitati-campi'), 'esercitati', controllo.campi);
  // An exercise counts once, at its first answer.
  if (!esercitati.risposto) {
    esercitati.risposto = true;
    esercitati.date += 1;
    if (controllo.giusta) esercitati.giuste += 1;
    mostraPunteggio();
  }
}

function preparaEsercitati() {
  const tipi = JSON.parse(moduloBanco().tipi());
  elemento('esercitati-tipi').replaceChildren(
    ...tipi.map((nome) =>
      crea('label', { className: 'spunta' }, [
        crea('input', { type: 'checkbox', id: `esercitati-tipo-${nome}`, value: nome }),
        ` ${nome}`,
      ]),
    ),
  );
  elemento('esercitati-nuovo').addEventListener('click', nuovoEsercizio);
  elemento('esercitati-verifica').addEventListener('click', controllaRisposta);
  elemento('esercitati-risposta').addEventListener('keydown', (event) => {
    if (event.key === 'Enter') controllaRisposta();
  });
  elemento('esercitati-svolgimento').addEventListener('click', () => {
    scriviTesto(elemento('esercitati-svolgimento_testo'), moduloBanco().svolgimento());
    elemento('esercitati-riquadro-svolgimento').hidden = false;
  });
  nuovoEsercizio();
}

// Opening and closing the view.

let preparato = null;

function prepara() {
  preparato ??= caricaBanco().then(() => {
    etichette = JSON.parse(moduloBanco().etichette());
    caricato = true;
    preparaEsercitati();
    mostraStato();
  });
  return preparato;
}

// collegamento: whether the address then takes the bench's link; not while
// a link is being opened, which the address already holds.
export async function apriBanco(collegamento = true) {
  principale.hidden = true;
  vistaBanco.hidden = false;
  elemento('copia-collegamento').hidden = true;
  try {
    await prepara();
  } catch {
    avviso.textContent = 'Impossibile caricare il modulo del banco: riprovare quando la rete è disponibile';
    preparato = null;
    return;
  }
  document.documentElement.dataset.banco = 'si';
  if (collegamento) scriviCollegamento();
}

// Whatever the main view does when it shows again: its own fragment back.
let allaChiusura = () => {};

export function chiudiBanco() {
  clearTimeout(attesaCollegamento);
  vistaBanco.hidden = true;
  principale.hidden = false;
  elemento('copia-collegamento').hidden = false;
  elemento('EditPermutazione').focus();
  allaChiusura();
}

export function bancoAperto() {
  return !vistaBanco.hidden;
}

// Opens the bench a fragment #banco=... carries; with one that cannot be
// read, the empty bench and why.
export async function apriBancoDaCollegamento(hash) {
  await apriBanco(false);
  if (!caricato) return;
  const motivo = apriCollegamento(hash);
  avviso.textContent = motivo === null ? '' : `Il collegamento non contiene un banco: ${motivo}`;
}

export function collegamentoBanco(hash) {
  return hash.startsWith(PrefissoCollegamento);
}

// options: annuncia(text) for the page's announcements, principale(text),
// which writes the main view's text, and chiuso(), called when the main
// view shows again.
export function preparaBanco(opzioni) {
  annuncia = opzioni.annuncia;
  allaChiusura = opzioni.chiuso;
  versoPrincipale = (testo) => {
    chiudiBanco();
    opzioni.principale(testo);
  };
  elemento('apri-banco').addEventListener('click', () => apriBanco());
  elemento('chiudi-banco').addEventListener('click', chiudiBanco);
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey && event.key.toLowerCase() === 'b') {
      event.preventDefault();
      if (bancoAperto()) chiudiBanco();
      else apriBanco();
    }
  });
  elemento('banco-aggiungi').addEventListener('click', () => aggiungiRiga());
  elemento('banco-dalla_principale').addEventListener('click', () =>
    aggiungiRiga(elemento('forma_canonica').value || '()'),
  );
  for (const id of ['banco-sinistra_destra', 'verifica-sinistra_destra']) {
    elemento(id).addEventListener('change', () => {
      stato.sinistraDestra = elemento(id).checked;
      elemento('banco-sinistra_destra').checked = stato.sinistraDestra;
      elemento('verifica-sinistra_destra').checked = stato.sinistraDestra;
      aggiorna();
    });
  }
  const grado = elemento('banco-grado');
  grado.addEventListener('input', () => {
    const n = grado.value.trim() === '' ? Number.NaN : Number(grado.value);
    const messaggio = elemento('banco-grado-avviso');
    if (!Number.isInteger(n) || n < 0 || n > 256) {
      messaggio.textContent = 'Il grado deve essere un intero da 0 a 256';
      grado.setAttribute('aria-invalid', 'true');
      return;
    }
    messaggio.textContent = '';
    grado.removeAttribute('aria-invalid');
    stato.grado = n;
    aggiorna();
  });
  for (const [tipo, voci] of Object.entries(Voci)) {
    elemento(`aggiungi-${voci.prefisso}`).addEventListener('click', () => {
      stato[tipo].push(voci.nuova());
      costruisciVoci(tipo);
      aggiorna();
      const ultima = `${voci.prefisso}-${stato[tipo].length - 1}`;
      elemento(tipo === 'espressioni' ? ultima : `${ultima}-${voci.campi[0]}`).focus();
    });
  }
  elemento('riquadro-gruppo').addEventListener('toggle', aggiorna);
  elemento('riquadro-tipi').addEventListener('toggle', mostraTipi);
  elemento('riquadro-verifica').addEventListener('toggle', verifica);
  elemento('tipi-n').addEventListener('input', mostraTipi);
  elemento('tipi-alterno').addEventListener('change', mostraTipi);
  for (const id of ['verifica-tipo', 'verifica-compito', 'verifica-risposta', 'verifica-passaggi']) {
    elemento(id).addEventListener('input', verifica);
  }
  elemento('gruppo-copia_csv').addEventListener('click', () => {
    if (csvTavola) copiaNegliAppunti(csvTavola, 'Tavola copiata negli appunti');
  });
  elemento('banco-copia-collegamento').addEventListener('click', () => {
    scriviCollegamento();
    copiaNegliAppunti(location.href, 'Collegamento copiato negli appunti');
  });
  elemento('banco-salva').addEventListener('click', salva);
  const file = elemento('banco-file');
  file.addEventListener('change', () => {
    if (file.files.length > 0) apriFile(file.files[0]);
    file.value = '';
  });
}
