#!/usr/bin/env python3
"""Builds the reference data that ships with a new database (core/dados/*.csv).

Reads the cleaned public tables (one folder of CSV files) and writes one CSV per database
table: the header holds the table's column names, an empty cell is NULL, flags are 1/0.
The output is committed; run this again when a source table changes:

    python3 scripts/dados/converte.py [--origem FOLDER] [--destino FOLDER]

The tables' own row keys (municipios.codigo, cnae.codigo, CGeDominio.SqDominio) are not
public data: they are numbered here, in a fixed order, so that every run gives the same rows.
"""

import argparse
import csv
import re
import sys
from pathlib import Path

RAIZ = Path(__file__).resolve().parents[2]
ORIGEM_PADRAO = RAIZ.parent / "shared" / "data"
DESTINO_PADRAO = RAIZ / "core" / "dados"

# Rows the programs need that no public table carries (the system's own codes).
CFOP_SEM_OPERACAO = (0, "Lançamento contábil, sem operação fiscal")

TRIBUTOS = [
    ("ICMS", "Imposto sobre Operações relativas à Circulação de Mercadorias e Serviços"),
    ("IPI", "Imposto sobre Produtos Industrializados"),
    ("ISSQN", "Imposto sobre Serviços de Qualquer Natureza"),
]

# Columns of the books of entries and exits: operations with or without credit (entries) or
# debit (exits) of the tax.
BASES_ENTRADA = [
    ("1", "Operações com crédito do imposto"),
    ("2", "Operações sem crédito do imposto - Isentas ou não tributadas"),
    ("3", "Operações sem crédito do imposto - Outras"),
]
BASES_SAIDA = [
    ("1", "Operações com débito do imposto"),
    ("2", "Operações sem débito do imposto - Isentas ou não tributadas"),
    ("3", "Operações sem débito do imposto - Outras"),
]

# The source's own code for municipal service notes: not a document model of the fiscal
# tables, and "SE" is also a state code of the same list table.
DOCUMENTO_FORA_DA_TABELA = "SE"


def le(origem, nome):
    with open(origem / nome, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def grava(destino, tabela, colunas, linhas):
    caminho = destino / f"{tabela}.csv"
    with open(caminho, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(colunas)
        for linha in linhas:
            if len(linha) != len(colunas):
                raise ValueError(f"{tabela}: {len(linha)} campos, esperados {len(colunas)}")
            w.writerow(["" if v is None else v for v in linha])
    print(f"{caminho.relative_to(RAIZ) if caminho.is_relative_to(RAIZ) else caminho}: "
          f"{len(linhas)} linhas")


def unicos(linhas, chave, tabela):
    vistos = set()
    for linha in linhas:
        k = chave(linha)
        if k in vistos:
            raise ValueError(f"{tabela}: chave repetida {k!r}")
        vistos.add(k)


def municipios(origem, destino):
    fonte = sorted(le(origem, "municipios.csv"), key=lambda r: r["codigo_ibge"])
    for r in fonte:
        if len(r["codigo_ibge"]) != 7 or not r["codigo_ibge"].startswith(r["codigo_uf"]):
            raise ValueError(f"municipios: código IBGE inválido {r['codigo_ibge']!r}")
    unicos(fonte, lambda r: r["codigo_ibge"], "municipios")
    grava(destino, "municipios", ["codigo", "cidade", "estado"],
          [[n, r["nome"], r["uf"]] for n, r in enumerate(fonte, 1)])
    grava(destino, "municipiosibge", ["codigo", "uf", "cidade", "codibge"],
          [[n, r["uf"], r["nome"], r["codigo_ibge"]] for n, r in enumerate(fonte, 1)])


def logradouros(origem, destino):
    fonte = le(origem, "logradouros.csv")
    unicos(fonte, lambda r: int(r["codigo"]), "logradouros")
    grava(destino, "logradouros", ["codigo", "sigla", "tipo"],
          [[r["codigo"], r["sigla"], r["tipo"]] for r in fonte])


def cfop(origem, destino):
    fonte = le(origem, "cfop.csv")
    unicos(fonte, lambda r: int(r["codigo"]), "cfop")
    linhas = [[CFOP_SEM_OPERACAO[0], CFOP_SEM_OPERACAO[1], CFOP_SEM_OPERACAO[1], 0]]
    for r in sorted(fonte, key=lambda r: int(r["codigo"])):
        if r["nivel"] not in ("grupo", "subgrupo", "codigo"):
            raise ValueError(f"cfop: nível desconhecido {r['nivel']!r}")
        # The code pickers tell the levels apart by the comment: none on subgroups.
        comentario = None if r["nivel"] == "subgrupo" else r["descricao"]
        linhas.append([int(r["codigo"]), r["descricao"], comentario, 0])
    grava(destino, "cfop", ["codigo", "descricao", "comentario", "NUso"], linhas)


def cnae(origem, destino):
    """One row per node of the activity tree, numbered in tree order (section, division,
    group, class, subclass): the pickers hang each node under the last one of the level above,
    read in the order of secao and codigo."""
    niveis = ["secao", "divisao", "grupo", "classe", "subclasse"]
    ultimo = {}
    linhas = []
    secao = None
    for n, r in enumerate(le(origem, "cnae_estrutura.csv"), 1):
        nivel = niveis.index(r["nivel"])
        if nivel == 0:
            secao = r["codigo"]
        elif r["codigo_pai"] != ultimo.get(niveis[nivel - 1]):
            raise ValueError(f"cnae: {r['codigo']} fora da ordem da árvore")
        ultimo[r["nivel"]] = r["codigo"]
        colunas = [None] * 4
        if nivel > 0:
            colunas[nivel - 1] = r["codigo"]
        linhas.append([n, secao, *colunas, r["descricao"]])
    unicos([l for l in linhas if l[5]], lambda l: l[5], "cnae")
    grava(destino, "cnae",
          ["codigo", "secao", "divisao", "grupo", "classe", "subclasse", "denominacao"], linhas)


def cnj(origem, destino):
    """Legal natures under a heading row per section; the heading's code is the section's
    number, which sorts before the section's codes."""
    fonte = sorted(le(origem, "naturezas_juridicas.csv"), key=lambda r: r["codigo"])
    unicos(fonte, lambda r: r["codigo"], "cnj")
    linhas = []
    for r in fonte:
        if not r["codigo"].startswith(r["secao"]):
            raise ValueError(f"cnj: {r['codigo']} fora da seção {r['secao']}")
        if not linhas or linhas[-1][0] != r["secao"]:
            linhas.append([r["secao"], r["secao"], r["secao_descricao"]])
        linhas.append([r["secao"], r["codigo"], r["descricao"]])
    grava(destino, "cnj", ["secao", "codigo", "descricao"], linhas)


def dominios(origem, destino):
    """The coded value lists, one after the other; SqDominio is the display order."""
    listas = []
    ufs = sorted(le(origem, "ufs.csv"), key=lambda r: r["uf"])
    listas.append(("UF", [(r["uf"], r["nome"]) for r in ufs]))
    listas.append(("DOCFISCAL", [(r["codigo"], r["descricao"])
                                 for r in le(origem, "modelos_documento_fiscal.csv")
                                 if r["codigo"] != DOCUMENTO_FORA_DA_TABELA]))
    listas.append(("TIPOITEM", [(r["codigo"], r["descricao"])
                                for r in le(origem, "tipos_item.csv")]))
    # The ICMS situation code is the goods' origin digit followed by the two-digit code.
    origens = le(origem, "origem_mercadoria.csv")
    csts = le(origem, "cst_icms.csv")
    listas.append(("CST", [(o["origem"] + c["cst"], f"{o['descricao']} - {c['descricao']}")
                           for o in origens for c in csts]))
    listas.append(("CST_IPI", [(r["cst"], r["descricao"]) for r in le(origem, "cst_ipi.csv")]))
    listas.append(("TRIBUTOS", TRIBUTOS))
    listas.append(("BASE", BASES_ENTRADA))
    listas.append(("BASEDEB", BASES_SAIDA))

    linhas = []
    for dominio, escolhas in listas:
        unicos(escolhas, lambda e: e[0], f"CGeDominio {dominio}")
        for codigo, descricao in escolhas:
            linhas.append([len(linhas) + 1, dominio, codigo, descricao])
    grava(destino, "CGeDominio", ["SqDominio", "CdDominio", "CdEscolha", "DsEscolha"], linhas)


def faturamento2006(origem, destino):
    fonte = le(origem, "faturamento2006.csv")
    unicos(fonte, lambda r: int(r["atividade"]), "faturamento2006")
    grava(destino, "faturamento2006", ["atividade", "limite_me", "limite_epp"],
          [[r["atividade"], r["limite_me"], r["limite_epp"]] for r in fonte])


# Yes/no columns of the standard chart, written by its source as the values -1 and 0.
FLAGS_PLANO = ["IRPJ", "CSSL", "COFINS", "PIS", "INSS", "ICMS", "IPI", "ISS",
               "SS", "SSSERV", "SSSF", "LP", "LPSERV", "LPSF", "Modificado"]


def flag(valor, tabela):
    if valor not in ("-1", "0"):
        raise ValueError(f"{tabela}: valor sim/não inválido {valor!r}")
    return 1 if valor == "-1" else 0


def plano_contas(origem, destino):
    """The standard chart (company 0), the older four-level chart and the referential chart
    with its standard links. planoRef.Codigo is the row's position in the referential file,
    which is what the standard links' CodRef count."""
    fonte = le(origem, "plano_padrao.csv")
    unicos(fonte, lambda r: int(r["Codigo"]), "planoLPSS")
    colunas = list(fonte[0].keys())
    grava(destino, "planoLPSS", colunas,
          [[flag(r[c], "planoLPSS") if c in FLAGS_PLANO else r[c] for c in colunas]
           for r in fonte])

    antigo = le(origem, "plano_antigo.csv")
    unicos(antigo, lambda r: int(r["codigo"]), "plano")
    colunas = ["codigo", "codempresa", "idnivel1", "idnivel2", "idnivel3", "idnivel4",
               "descricao"]
    grava(destino, "plano", colunas, [[r[c] for c in colunas] for r in antigo])

    referencial = le(origem, "plano_referencial_lucro_presumido.csv")
    unicos(referencial, lambda r: r["codigo"], "planoRef")
    grava(destino, "planoRef", ["Codigo", "Nivel", "Descricao"],
          [[n, r["codigo"], r["descricao"]] for n, r in enumerate(referencial, 1)])

    links = le(origem, "refplanos_padrao.csv")
    codigos = {int(r["Codigo"]) for r in fonte}
    for r in links:
        if referencial[int(r["CodRef"]) - 1]["codigo"] != r["NivelRef"]:
            raise ValueError(f"RefPlanos: CodRef {r['CodRef']} não é {r['NivelRef']}")
        if int(r["CodPlanoLPSS"]) not in codigos:
            raise ValueError(f"RefPlanos: conta {r['CodPlanoLPSS']} fora do plano")
    colunas = ["CodRef", "CodPlanoLPSS", "NivelRef", "Descricao", "CodEmpresa"]
    grava(destino, "RefPlanos", colunas, [[r[c] for c in colunas] for r in links])


def cnae_tervano(origem, destino):
    fonte = le(origem, "cnae_tervano.csv")
    unicos(fonte, lambda r: r["subclasse"], "cnae_tervano")
    if any(r["tervano"] not in ("I", "A") for r in fonte):
        raise ValueError("cnae_tervano: marca fora de I/A")
    grava(destino, "cnae_tervano", ["subclasse", "tervano"],
          [[r["subclasse"], r["tervano"]] for r in fonte])


def prefixo_comum(textos):
    """The words the texts begin with alike, without a dangling heading dash."""
    comum = textos[0]
    for t in textos[1:]:
        n = 0
        while n < min(len(comum), len(t)) and comum[n] == t[n]:
            n += 1
        comum = comum[:n]
    if any(t != comum and t[len(comum)] != " " for t in textos):
        comum = comum[:comum.rfind(" ") + 1] if " " in comum else ""
    return comum.rstrip(" -")


def tipi(origem, destino):
    """The IPI table's lookup: every active code of the item level (10 characters,
    "0101.21.00"; an exception number goes in front of its description) and, derived from
    the dotted codes, the upper levels an item cannot take: chapter "01", heading "01.01" and
    subheading "0101.21" (when it holds more than one code), each described by the headings its items share. Rows are numbered in
    the order of the digits, so every level comes just before the codes under it."""
    fonte = [r for r in le(origem, "ncm_tipi.csv") if r["ativo"] == "1"]
    for r in fonte:
        if not re.fullmatch(r"\d{4}\.\d{2}\.\d{2}", r["ncm_formatado"]):
            raise ValueError(f"tipi: código {r['ncm_formatado']!r}")
    unicos(fonte, lambda r: (r["ncm_formatado"], r["ex_tipi"]), "tipi")
    grupos = {}
    for r in fonte:
        c = r["ncm_formatado"]
        for nivel in (c[:2], f"{c[:2]}.{c[2:4]}", c[:7]):
            grupos.setdefault(nivel, []).append(r["descricao"])
    linhas = []
    for nivel, textos in grupos.items():
        if len(nivel) == 7 and len(textos) == 1:
            continue  # a subheading of one code only repeats it
        rotulo = {2: "Capítulo", 5: "Posição", 7: "Subposição"}[len(nivel)]
        linhas.append((nivel.replace(".", ""), "", nivel,
                       prefixo_comum(textos) or f"{rotulo} {nivel}"))
    for r in fonte:
        ex = r["ex_tipi"]
        linhas.append((r["ncm"], ex, r["ncm_formatado"],
                       f"Ex {ex}: {r['descricao']}" if ex else r["descricao"]))
    linhas.sort(key=lambda l: (l[0], l[1]))
    grava(destino, "tipi", ["codigo", "CodigoTipi", "descricao"],
          [[n, l[2], l[3]] for n, l in enumerate(linhas, 1)])


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--origem", type=Path, default=ORIGEM_PADRAO,
                   help="folder of the public reference CSV files")
    p.add_argument("--destino", type=Path, default=DESTINO_PADRAO,
                   help="folder of the database's CSV files")
    args = p.parse_args()
    args.destino.mkdir(parents=True, exist_ok=True)
    for passo in (municipios, logradouros, cfop, cnae, cnj, dominios, faturamento2006,
                  plano_contas, cnae_tervano, tipi):
        passo(args.origem, args.destino)
    return 0


if __name__ == "__main__":
    sys.exit(main())
