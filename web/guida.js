// The guide (docs/guida.md, the desktop's own text) in a dialog, opened by
// the "Guida" button and by F1. The guide is written in the subset of
// Markdown that scdoc reads too: headings, paragraphs, lists with "- " and
// fenced blocks, which is all this reads. The section on the bench opens
// the page's bench from a button below its heading.

import { apriBanco } from './banco.js';

function escaped(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// The guide's Markdown as HTML, its headings one level down: the page has
// its own h1.
export function guidaInHtml(markdown) {
  const html = [];
  let paragraph = [];
  let list = null;
  let block = null;
  const closeParagraph = () => {
    if (paragraph.length > 0) html.push(`<p>${escaped(paragraph.join(' '))}</p>`);
    paragraph = [];
  };
  const closeList = () => {
    if (list !== null) html.push(`<ul>${list.map((item) => `<li>${escaped(item)}</li>`).join('')}</ul>`);
    list = null;
  };
  for (const line of markdown.split('\n')) {
    if (block !== null) {
      if (line.startsWith('```')) {
        // A wide block scrolls: the keyboard reaches it too.
        html.push(`<pre tabindex="0">${escaped(block.join('\n'))}</pre>`);
        block = null;
      } else {
        block.push(line);
      }
      continue;
    }
    const heading = /^(#{1,5}) (.*)$/.exec(line);
    if (line.startsWith('```')) {
      closeParagraph();
      closeList();
      block = [];
    } else if (heading) {
      closeParagraph();
      closeList();
      const level = heading[1].length + 1;
      html.push(`<h${level}>${escaped(heading[2])}</h${level}>`);
    } else if (line.startsWith('- ')) {
      closeParagraph();
      list = list ?? [];
      list.push(line.slice(2));
    } else if (line.trim() === '') {
      closeParagraph();
      closeList();
    } else if (list !== null && line.startsWith('  ')) {
      list[list.length - 1] += ' ' + line.trim();
    } else {
      closeList();
      paragraph.push(line.trim());
    }
  }
  closeParagraph();
  closeList();
  return html.join('\n');
}

function aggiungiApriBanco(testo, dialog) {
  const titolo = [...testo.querySelectorAll('h3')].find((h) => h.textContent === 'Il banco delle permutazioni');
  if (!titolo) return;
  const bottone = document.createElement('button');
  bottone.type = 'button';
  bottone.id = 'guida-apri-banco';
  bottone.textContent = 'Apri il banco delle permutazioni';
  bottone.addEventListener('click', () => {
    dialog.close();
    apriBanco();
  });
  titolo.after(bottone);
}

export function preparaGuida() {
  const dialog = document.getElementById('guida');
  const testo = document.getElementById('testo-guida');
  let caricata = false;
  const apri = async () => {
    if (!caricata) {
      try {
        const risposta = await fetch('guida.md');
        if (!risposta.ok) throw new Error(String(risposta.status));
        testo.innerHTML = guidaInHtml(await risposta.text());
        aggiungiApriBanco(testo, dialog);
        caricata = true;
      } catch {
        testo.innerHTML = '<p>Impossibile caricare la guida: riprovare quando la rete è disponibile.</p>';
      }
    }
    if (!dialog.open) dialog.showModal();
    document.getElementById('chiudi-guida').focus();
  };
  document.getElementById('apri-guida').addEventListener('click', apri);
  document.getElementById('chiudi-guida').addEventListener('click', () => dialog.close());
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1') {
      event.preventDefault();
      apri();
    }
  });
}
