/*
  Model of the reference database of the public-sector chart of accounts (TCE_PCASP.FDB,
  in the product's TABDEF folder): the tables the program reads from it. Dialect 3,
  default character set WIN1252.
*/

/* Per state: whether it follows the standard revenue classification, the standard expense
   classification and the standard chart of accounts ('S') or one of its own. */
CREATE TABLE ESTADOS_PCASP (
    UF                      VARCHAR(2) NOT NULL,
    UTILIZA_RECEITA_PADRAO  VARCHAR(1),
    UTILIZA_DESPESA_PADRAO  VARCHAR(1),
    UTILIZA_PLANO_PADRAO    VARCHAR(1),
    CONSTRAINT PK_ESTADOS_PCASP PRIMARY KEY (UF)
);
