// The drawing of the cycles as inline SVG, from what the module lays out
// (the desktop's layout, arrows and colours): this file only writes the
// markup and fits each label into its node, cut short with "…" as on the
// desktop; the node's tooltip gives the element whole.

const SvgNamespace = 'http://www.w3.org/2000/svg';
export const FontLabels = 'system-ui, "Liberation Sans", "DejaVu Sans", Arial, sans-serif';

function escaped(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// Labels measured once per text and size: most keystrokes redraw the same
// elements.
const misure = new Map();
let contesto = null;

function larghezza(testo, carattere) {
  const chiave = `${carattere}\u0000${testo}`;
  let misura = misure.get(chiave);
  if (misura === undefined) {
    contesto = contesto ?? document.createElement('canvas').getContext('2d');
    contesto.font = `${carattere}px ${FontLabels}`;
    misura = contesto.measureText(testo).width;
    if (misure.size > 5000) misure.clear();
    misure.set(chiave, misura);
  }
  return misura;
}

// The longest start of testo, whole characters, that fits in spazio with
// "…" after it; testo itself when it fits.
export function etichettaCorta(testo, spazio, carattere) {
  if (larghezza(testo, carattere) <= spazio) return testo;
  const caratteri = Array.from(testo);
  let basso = 0;
  let alto = caratteri.length;
  while (basso < alto) {
    const mezzo = Math.ceil((basso + alto) / 2);
    if (larghezza(caratteri.slice(0, mezzo).join('') + '…', carattere) <= spazio) basso = mezzo;
    else alto = mezzo - 1;
  }
  return caratteri.slice(0, basso).join('') + '…';
}

// The SVG's inner markup for the drawing d (see web/diagram_json.h), of
// width by height, on sfondo, with nota in the colour of the note when
// there is nothing to draw.
export function markupDisegno(d, width, height, sfondo, nota) {
  const parti = [`<rect width="${width}" height="${height}" fill="${sfondo}"/>`];
  if (d.cicli.length === 0) {
    parti.push(
      `<text x="${width / 2}" y="${height / 2}" fill="${nota}" font-family='${FontLabels}' font-size="16" ` +
        `text-anchor="middle" dominant-baseline="central">Nessun elemento</text>`,
    );
    return parti.join('');
  }
  const r = d.raggio;
  parti.push(`<g font-family='${FontLabels}' font-size="${d.carattere}" text-anchor="middle" dominant-baseline="central">`);
  for (const ciclo of d.cicli) {
    parti.push(`<path d="${ciclo.frecce}" fill="${ciclo.anello}"/>`);
    for (let i = 0; i < ciclo.elementi.length; ++i) {
      const x = ciclo.nodi[2 * i];
      const y = ciclo.nodi[2 * i + 1];
      const elemento = ciclo.elementi[i];
      parti.push(
        `<g><title>${escaped(elemento)}</title>` +
          `<circle cx="${x}" cy="${y}" r="${r}" fill="${ciclo.riempimento}" stroke="${ciclo.anello}" stroke-width="${d.bordo}"/>` +
          `<text x="${x}" y="${y}" fill="${ciclo.etichetta}">${escaped(etichettaCorta(elemento, d.larghezza, d.carattere))}</text></g>`,
      );
    }
  }
  parti.push('</g>');
  return parti.join('');
}

// The drawing as a standalone SVG document.
export function documentoSvg(svg) {
  const width = svg.getAttribute('width');
  const height = svg.getAttribute('height');
  return (
    '<?xml version="1.0" encoding="UTF-8"?>\n' +
    `<svg xmlns="${SvgNamespace}" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">` +
    `${svg.innerHTML}</svg>\n`
  );
}

function scarica(blob, nome) {
  const indirizzo = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = indirizzo;
  link.download = nome;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(indirizzo), 1000);
}

export function scaricaSvg(svg) {
  scarica(new Blob([documentoSvg(svg)], { type: 'image/svg+xml' }), 'cicli.svg');
}

// The drawing as PNG at the screen's pixel ratio, as the desktop copies it.
export function scaricaPng(svg, annuncia) {
  const width = Number(svg.getAttribute('width'));
  const height = Number(svg.getAttribute('height'));
  const ratio = window.devicePixelRatio || 1;
  const immagine = new Image();
  const sorgente = URL.createObjectURL(new Blob([documentoSvg(svg)], { type: 'image/svg+xml' }));
  immagine.onload = () => {
    const tela = document.createElement('canvas');
    tela.width = Math.round(width * ratio);
    tela.height = Math.round(height * ratio);
    const disegno = tela.getContext('2d');
    disegno.scale(ratio, ratio);
    disegno.drawImage(immagine, 0, 0, width, height);
    URL.revokeObjectURL(sorgente);
    tela.toBlob((blob) => {
      if (blob) scarica(blob, 'cicli.png');
      else annuncia("Impossibile creare l'immagine PNG");
    }, 'image/png');
  };
  immagine.onerror = () => {
    URL.revokeObjectURL(sorgente);
    annuncia("Impossibile creare l'immagine PNG");
  };
  immagine.src = sorgente;
}
