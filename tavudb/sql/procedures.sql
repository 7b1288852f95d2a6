/*
  Views and selectable procedures of the accounting database that the program calls. Their
  names, arguments and result columns are the product's; what they compute is a plain
  reading of the tables of schema.sql. Runs after schema.sql.

  Sections: liquidations and payments; revenue; commitments open at a date; text; stock;
  planning.
  the program's registers.
*/

/* ---------------------------------------------------------------------------------------
   Liquidations and payments
   --------------------------------------------------------------------------------------- */

/* Liquidations (positive VADEM) and their annulments (negative VADEM, NUMSUBA = the
   liquidation annulled). */
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VENCI, VADEM, VAORIGINAL, PRODU, DOC) AS
SELECT L.PKEMP, L.NUMSUB, L.NUMSUBA, L.DATAE, L.VENCI, L.VADEM, L.VAORIGINAL, L.PRODU, L.DOC
FROM DESLIQ L;

SET TERM ^ ;

/* The configuration corrects the original value of carried-over liquidations through the
   view; nothing else of a liquidation is written that way. With this trigger in place the
   view no longer writes its table by itself. */
CREATE TRIGGER VIEWLIQ_BU FOR VIEWLIQ
ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
    UPDATE DESLIQ SET VAORIGINAL = NEW.VAORIGINAL
    WHERE PKEMP = OLD.PKEMP AND NUMSUB = OLD.NUMSUB;
END^

SET TERM ; ^

/* Fiscal documents other than invoices attached to a liquidation. */
CREATE VIEW VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, SERIE, DATADOC, VALORDOC) AS
SELECT D.PKEMP, D.NUMSUB, D.TIPODOC, D.NUMDOC, D.SERIE, D.DATADOC, D.VALORDOC
FROM DESLIQ_DOCFISCAL D;

/* Payments of commitments, one row per payment line; reversals are negative. */
CREATE VIEW VIEWVAPAG (PKEMP, FICHA, NEMPG, DTPAG, VAPAG) AS
SELECT R.PKEMP, E.FICHA, E.NEMPG, R.DTLAN, R.VALOR
FROM RATEIO_PAGAMENTO R
INNER JOIN DESPES E ON E.PKEMP = R.PKEMP;

SET TERM ^ ;

/* ---------------------------------------------------------------------------------------
   Revenue
   --------------------------------------------------------------------------------------- */

/* Per budgetary revenue line: its code at seven levels (the code with the digits below the
   level zeroed: 1, 2, 3, 4, 6 and 7 digits, then the whole code) with the names RECTAB
   gives them, the forecast and what was collected before, within and up to the end of the
   period DATA_INICIAL..DATA_FINAL, and the difference from the updated forecast. */
CREATE PROCEDURE RECEITA_NIVEL (DATA_INICIAL DATE, DATA_FINAL DATE)
RETURNS (
    FICHA INTEGER,
    N1 VARCHAR(20), N2 VARCHAR(20), N3 VARCHAR(20), N4 VARCHAR(20),
    N5 VARCHAR(20), N6 VARCHAR(20), N7 VARCHAR(20),
    NOME1 VARCHAR(200), NOME2 VARCHAR(200), NOME3 VARCHAR(200), NOME4 VARCHAR(200),
    NOME5 VARCHAR(200), NOME6 VARCHAR(200), NOME7 VARCHAR(200),
    ORCADA_INICIAL NUMERIC(15,2),
    ORCADA_ATUAL NUMERIC(15,2),
    ANTERIOR NUMERIC(15,2),
    MES NUMERIC(15,2),
    ATUAL NUMERIC(15,2),
    DIF_MAIS NUMERIC(15,2),
    DIF_MENOS NUMERIC(15,2))
AS
    DECLARE VARIABLE CODRE VARCHAR(20);

    /* The code with every digit after the first DIGITOS ones written as '0'. */
    DECLARE FUNCTION NIVEL (CODIGO VARCHAR(20), DIGITOS INTEGER) RETURNS VARCHAR(20)
    AS
        DECLARE VARIABLE I INTEGER = 1;
        DECLARE VARIABLE VISTOS INTEGER = 0;
        DECLARE VARIABLE C CHAR(1);
        DECLARE VARIABLE RESULTADO VARCHAR(20) = '';
    BEGIN
        WHILE (I <= CHAR_LENGTH(CODIGO)) DO
        BEGIN
            C = SUBSTRING(CODIGO FROM I FOR 1);
            IF (C BETWEEN '0' AND '9') THEN
            BEGIN
                VISTOS = VISTOS + 1;
                IF (VISTOS > DIGITOS) THEN C = '0';
            END
            RESULTADO = RESULTADO || C;
            I = I + 1;
        END
        RETURN RESULTADO;
    END

    DECLARE FUNCTION NOME_DO_CODIGO (CODIGO VARCHAR(20)) RETURNS VARCHAR(200)
    AS
    BEGIN
        RETURN (SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = :CODIGO);
    END
BEGIN
    FOR SELECT R.FICHA, R.CODRE, COALESCE(R.TOTOR, 0)
        FROM RECDIS R
        WHERE R.EXTRA = 'N'
        INTO :FICHA, :CODRE, :ORCADA_INICIAL
    DO
    BEGIN
        N1 = NIVEL(CODRE, 1);
        N2 = NIVEL(CODRE, 2);
        N3 = NIVEL(CODRE, 3);
        N4 = NIVEL(CODRE, 4);
        N5 = NIVEL(CODRE, 6);
        N6 = NIVEL(CODRE, 7);
        N7 = CODRE;
        NOME1 = NOME_DO_CODIGO(N1);
        NOME2 = NOME_DO_CODIGO(N2);
        NOME3 = NOME_DO_CODIGO(N3);
        NOME4 = NOME_DO_CODIGO(N4);
        NOME5 = NOME_DO_CODIGO(N5);
        NOME6 = NOME_DO_CODIGO(N6);
        NOME7 = NOME_DO_CODIGO(N7);

        ORCADA_ATUAL = ORCADA_INICIAL + COALESCE((SELECT SUM(A.VALOR) FROM RECALP A
            WHERE A.FICHA = :FICHA AND A.DTLAN <= :DATA_FINAL), 0);
        ANTERIOR = COALESCE((SELECT SUM(E.VAREC) FROM RECEIT E
            WHERE E.FICHA = :FICHA AND E.DTLAN < :DATA_INICIAL), 0);
        MES = COALESCE((SELECT SUM(E.VAREC) FROM RECEIT E
            WHERE E.FICHA = :FICHA AND E.DTLAN BETWEEN :DATA_INICIAL AND :DATA_FINAL), 0);
        ATUAL = ANTERIOR + MES;
        DIF_MAIS = MAXVALUE(ATUAL - ORCADA_ATUAL, 0);
        DIF_MENOS = MAXVALUE(ORCADA_ATUAL - ATUAL, 0);
        SUSPEND;
    END
END^

/* ---------------------------------------------------------------------------------------
   Commitments open at a date
   --------------------------------------------------------------------------------------- */

/* Per commitment with something left to pay at DATA: the liquidated part not yet paid
   (PROCESSADO), the part not yet liquidated (NPROCESSADO) and their sum (APAGAR). The
   committed value counts the reinforcements and annulments dated up to DATA. */
CREATE PROCEDURE CALCULA_APAGAR (DATA DATE)
RETURNS (
    PKEMP INTEGER,
    FICHA INTEGER,
    NEMPG INTEGER,
    PROCESSADO NUMERIC(15,2),
    NPROCESSADO NUMERIC(15,2),
    APAGAR NUMERIC(15,2))
AS
    DECLARE VARIABLE EMPENHADO NUMERIC(15,2);
    DECLARE VARIABLE LIQUIDADO NUMERIC(15,2);
    DECLARE VARIABLE PAGO NUMERIC(15,2);
BEGIN
    FOR SELECT D.PKEMP, D.FICHA, D.NEMPG,
               COALESCE(D.VADEM, 0) + COALESCE((SELECT SUM(A.VADEM) FROM DESPES A
                   WHERE A.PKEMPA = D.PKEMP AND A.DATAE <= :DATA), 0)
        FROM DESPES D
        WHERE D.PKEMPA IS NULL AND D.DATAE <= :DATA
        INTO :PKEMP, :FICHA, :NEMPG, :EMPENHADO
    DO
    BEGIN
        LIQUIDADO = COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L
            WHERE L.PKEMP = :PKEMP AND L.DATAE <= :DATA), 0);
        PAGO = COALESCE((SELECT SUM(P.VAPAG) FROM VIEWVAPAG P
            WHERE P.PKEMP = :PKEMP AND P.DTPAG <= :DATA), 0);
        PROCESSADO = LIQUIDADO - PAGO;
        NPROCESSADO = EMPENHADO - LIQUIDADO;
        APAGAR = EMPENHADO - PAGO;
        IF (APAGAR <> 0) THEN SUSPEND;
    END
END^

/* Per commitment dated up to DATA: what was paid (VAPAG) and annulled (VADEMANULA, as a
   positive amount) up to DATA. */
CREATE PROCEDURE CALCULA_SITUACAO_COM_ANULACAO (DATA DATE)
RETURNS (
    PKEMP INTEGER,
    VAPAG NUMERIC(15,2),
    VADEMANULA NUMERIC(15,2))
AS
BEGIN
    FOR SELECT D.PKEMP,
               COALESCE((SELECT SUM(P.VAPAG) FROM VIEWVAPAG P
                   WHERE P.PKEMP = D.PKEMP AND P.DTPAG <= :DATA), 0),
               COALESCE((SELECT SUM(-A.VADEM) FROM DESPES A
                   WHERE A.PKEMPA = D.PKEMP AND A.VADEM < 0 AND A.DATAE <= :DATA), 0)
        FROM DESPES D
        WHERE D.PKEMPA IS NULL AND D.DATAE <= :DATA
        INTO :PKEMP, :VAPAG, :VADEMANULA
    DO
        SUSPEND;
END^

/* ---------------------------------------------------------------------------------------
   Text
   --------------------------------------------------------------------------------------- */

/* The digits of TEXTO, in order: one row, empty NUMERO when there is none. */
CREATE PROCEDURE PEGA_NUMERO (TEXTO VARCHAR(1000))
RETURNS (NUMERO VARCHAR(1000))
AS
    DECLARE VARIABLE I INTEGER = 1;
    DECLARE VARIABLE C CHAR(1);
BEGIN
    NUMERO = '';
    WHILE (I <= COALESCE(CHAR_LENGTH(TEXTO), 0)) DO
    BEGIN
        C = SUBSTRING(TEXTO FROM I FOR 1);
        IF (C BETWEEN '0' AND '9') THEN NUMERO = NUMERO || C;
        I = I + 1;
    END
    SUSPEND;
END^

/* ---------------------------------------------------------------------------------------
   Stock
   --------------------------------------------------------------------------------------- */

/* Per product of the entity whose code matches MASCARA (a LIKE pattern such as
   '___.___.___') and that moved up to DATA_FINAL: the balance before DATA_INICIAL, the
   entries and issues of the period and the balance at its end. A requisition that is both
   an entry and an issue (fuel bought and put straight into a vehicle) counts as both, so it
   leaves the balance as it was. */
CREATE PROCEDURE BALANCETE_COMPRAS (
    EMPRESA INTEGER,
    DATA_INICIAL DATE,
    DATA_FINAL DATE,
    MASCARA VARCHAR(30))
RETURNS (
    PRODUTO VARCHAR(11),
    SALDO_ANTERIOR NUMERIC(15,4),
    ENTRADA NUMERIC(15,4),
    SAIDA NUMERIC(15,4),
    SALDO_ATUAL NUMERIC(15,4))
AS
BEGIN
    FOR SELECT I.CADPRO,
               SUM(CASE WHEN R.DTPAG < :DATA_INICIAL THEN
                       (CASE WHEN R.ENTR = 'S' THEN I.QUAN2 ELSE 0 END) -
                       (CASE WHEN R.SAID = 'S' THEN I.QUAN2 ELSE 0 END)
                   ELSE 0 END),
               SUM(CASE WHEN R.DTPAG >= :DATA_INICIAL AND R.ENTR = 'S' THEN I.QUAN2 ELSE 0 END),
               SUM(CASE WHEN R.DTPAG >= :DATA_INICIAL AND R.SAID = 'S' THEN I.QUAN2 ELSE 0 END)
        FROM ICADREQ I
        INNER JOIN REQUI R ON R.ID_REQUI = I.ID_REQUI
        WHERE I.EMPRESA = :EMPRESA
          AND R.DTPAG <= :DATA_FINAL
          AND I.CADPRO LIKE :MASCARA
        GROUP BY I.CADPRO
        INTO :PRODUTO, :SALDO_ANTERIOR, :ENTRADA, :SAIDA
    DO
    BEGIN
        SALDO_ATUAL = SALDO_ANTERIOR + ENTRADA - SAIDA;
        SUSPEND;
    END
END^

/* ---------------------------------------------------------------------------------------
   Planning
   --------------------------------------------------------------------------------------- */

/* The multi-year plan as in force on DATA. TIPO 'A' lists the actions, one row per action
   and unit, with its programme, classification, sphere, and the physical targets and amounts
   of the plan's four years as amended up to DATA (the *_FINAL columns); an action included
   by a later amendment is left out. Any other TIPO lists nothing. */
CREATE PROCEDURE PPA_LISTA_ACOES (TIPO VARCHAR(1), DATA DATE)
RETURNS (
    PROGRAMA VARCHAR(4), NOMEPROGRAMA VARCHAR(100),
    EMPRESA INTEGER, PODER VARCHAR(2), ORGAO VARCHAR(3), UNIDADE VARCHAR(3),
    FUNCAO VARCHAR(2), SUBFUNCAO VARCHAR(3), PROJATIV VARCHAR(4), ESFERA VARCHAR(30),
    NOMEPROJATIV VARCHAR(200),
    META1_FINAL NUMERIC(15,2), META2_FINAL NUMERIC(15,2), META3_FINAL NUMERIC(15,2), META4_FINAL NUMERIC(15,2),
    ANO1_FINAL NUMERIC(15,2), ANO2_FINAL NUMERIC(15,2), ANO3_FINAL NUMERIC(15,2), ANO4_FINAL NUMERIC(15,2))
AS
BEGIN
    IF (TIPO IS DISTINCT FROM 'A') THEN EXIT;
    FOR SELECT A.PROGRAMA, P.NOME, A.EMPRESA, A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO,
               A.CODACAO, A.ESFERA, COALESCE(A.NOME, J.NOME),
               A.META1, A.META2, A.META3, A.META4, A.VALOR1, A.VALOR2, A.VALOR3, A.VALOR4
        FROM PPA_ACOES A
        LEFT JOIN TABPROGRAMA P ON P.PROGRAMA = A.PROGRAMA
        LEFT JOIN TABPROJATIV J ON J.PROJATIV = A.CODACAO
        WHERE A.DATA_INCLUSAO IS NULL OR A.DATA_INCLUSAO <= :DATA
        ORDER BY A.PROGRAMA, A.CODACAO, A.PODER, A.ORGAO, A.UNIDADE
        INTO :PROGRAMA, :NOMEPROGRAMA, :EMPRESA, :PODER, :ORGAO, :UNIDADE, :FUNCAO, :SUBFUNCAO,
             :PROJATIV, :ESFERA, :NOMEPROJATIV,
             :META1_FINAL, :META2_FINAL, :META3_FINAL, :META4_FINAL,
             :ANO1_FINAL, :ANO2_FINAL, :ANO3_FINAL, :ANO4_FINAL
    DO
        SUSPEND;
END^

SET TERM ; ^

/* ---------------------------------------------------------------------------------------
   The program's registers
   --------------------------------------------------------------------------------------- */

SET TERM ^ ;

/* The debt window sends 0 for a new debt: the database gives it the next code. */
CREATE TRIGGER NORVA_DIC_BI FOR NORVA_DIC
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODDIC IS NULL OR NEW.CODDIC = 0) THEN
        NEW.CODDIC = NEXT VALUE FOR GEN_NORVA_DIC;
END^

SET TERM ; ^
